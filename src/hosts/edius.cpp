// Edius: generations 4 and 5 with one plug-in, 6 and later (and Edius Neo)
// with a plug-in per generation. The version comes from the registry path
// or from the "SetupVersion" value beside the plug-in folder's value.
#include <string>

#include "hosts/host_detectors.h"
#include "hosts/host_paths.h"
#include "hosts/host_texts.h"
#include "run_state/protocol.h"
#include "support/format.h"
#include "support/path_text.h"

namespace hosts {
namespace {

// The same pattern is searched under the Canopus key and under its Wow6432Node view.
constexpr RegistryScanSpec kEdius45Queries[] = {
    {2, "SOFTWARE\\Canopus", kRegistryString, "*Edius*\\*\\Installation\\EDIUS\\PlugInDir"},
    {2, "SOFTWARE\\Wow6432Node\\Canopus", kRegistryString, "*Edius*\\*\\Installation\\EDIUS\\PlugInDir"},
};
constexpr RegistryScanSpec kEdius6Queries[] = {
    {2, "SOFTWARE\\Canopus", kRegistryString, "*Edius*\\*\\Installation\\EDIUS\\PlugInDir"},
    {2, "SOFTWARE\\Grass Valley", kRegistryString, "*Edius*\\*\\Installation\\EDIUS\\PlugInDir"},
};
// This is the version used when none can be read. In OnEdius45Match it becomes 4, which passes the
// 4-or-5 test; in OnEdius6Match it fails the test for 6 and later.
constexpr int kEdiusScanId = 4;
constexpr std::size_t kSetupVersionChars = 7;

// Only an ASCII digit counts, and an empty text is false.
bool StartsWithDigit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

void OnEdius45Match(HostScan& scan, const RegistryMatch& match, int scanId) {
    std::string setupVersion;
    // The result is not checked: if the text read has no leading digits, LeadingNumber gives 0 and
    // the scan id stands in. For example, "5.51" gives 5.
    readValueRelative(scan.env.registry, match, "../SetupVersion", kSetupVersionChars, setupVersion);
    int version = LeadingNumber(setupVersion);
    if (version == 0) version = scanId;
    if (version != 4 && version != 5) return;
    std::string pluginDirectory;
    if (!ReadMatchPath(scan, match, pluginDirectory) || !ExistingDirectory(scan, pluginDirectory)) return;
    run_state::LogPlain(nullptr, "    %#S\n", pluginDirectory);
    EntryRequest request;
    request.kind = HostKind::Edius;
    request.pluginDirectory = pluginDirectory;
    request.file = PluginFile::Edius45;
    request.label = support::Format(HostText(kTextEdiusLabel), setupVersion);
    request.jobText = HostText(kTextEdiusCopy);
    AddHostEntry(scan, request);
}

// Generation 6 takes the Edius6 file, and 7 or higher takes the Edius65 file.
void OnEdius6Match(HostScan& scan, const RegistryMatch& match, int scanId) {
    const EdiusVersion version = EdiusVersionOf(scan.env.registry, match, scanId);
    if (version.number < 6) return;
    const PluginFile file = version.number == 6 ? PluginFile::Edius6 : PluginFile::Edius65;
    // Each generation takes its own file; without it there is nothing to offer.
    if (!scan.available.has(file)) {
        run_state::LogPlain(nullptr, " Not exists %s\n", SourcePath(scan, file));
        return;
    }
    std::string pluginDirectory;
    if (!ReadMatchPath(scan, match, pluginDirectory) || !ExistingDirectory(scan, pluginDirectory)) return;
    // For a plug-in folder "...\EDIUS Neo 3\PlugIns", component 2 from the end is "EDIUS Neo 3".
    const bool neo = StartsWithNoCase(ComponentFromEnd(pluginDirectory, 2), "EDIUS Neo");
    run_state::LogPlain(nullptr, "    %#S\n", pluginDirectory);
    EntryRequest request;
    request.kind = HostKind::Edius;
    request.pluginDirectory = pluginDirectory;
    request.file = file;
    // Neo labels count three lower: version number 6 gives "Neo 3 Plug-in". Other labels show the
    // version text, such as "Edius 6.0 Plug-in".
    request.label =
        neo ? support::Format("Neo %d Plug-in", version.number - 3) : support::Format("Edius %s Plug-in", version.text);
    request.jobText = request.label;
    // With EntryCheck::None, DecideEntry makes no duplicate test; only a full table or a rejected
    // path stops the entry.
    AddHostEntry(scan, request, EntryCheck::None);
}

}  // namespace

// For "...\6.00\Installation\EDIUS\PlugInDir", components 1 to 3 from the end are PlugInDir, EDIUS
// and Installation. Component 4, "6.00", starts with a digit and has at most 7 characters, so it
// gives number 6 and text "6.0".
EdiusVersion EdiusVersionOf(RegistryReader& registry, const RegistryMatch& match, int scanId) {
    const std::string fullPath = match.FullPath();
    EdiusVersion version;
    bool found = false;
    for (const int k : {4, 3, 5}) {
        const std::string_view component = ComponentFromEnd(fullPath, k);
        if (component.size() > 7 || !StartsWithDigit(component)) continue;
        version.number = LeadingNumber(component);
        version.text = component;
        found = true;
        break;
    }
    // SetupVersion is read only when none of components 4, 3 and 5 qualified.
    if (!found && readValueRelative(registry, match, "../SetupVersion", kSetupVersionChars, version.text))
        version.number = LeadingNumber(version.text);
    if (version.number == 0) version.number = scanId;
    if (version.text == "6.00") version.text = "6.0";
    // Only the shown text changes: a "7.00" key keeps number 7, so it still picks the Edius65 file
    // but is labelled "6.5".
    if (version.text == "7.00") version.text = "6.5";
    return version;
}

// Both Edius scans pass scan id 4 as the fallback version.
void ScanEdius45(HostScan& scan) { RunRegistryScans(scan, kEdius45Queries, kEdiusScanId, OnEdius45Match); }
void ScanEdius6(HostScan& scan) { RunRegistryScans(scan, kEdius6Queries, kEdiusScanId, OnEdius6Match); }

}  // namespace hosts
