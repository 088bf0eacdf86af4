// Corel VideoStudio: three plug-ins in the host's "vft_plug" folder.
#include <string>

#include "hosts/host_detectors.h"
#include "hosts/host_paths.h"
#include "run_state/protocol.h"
#include "support/format.h"
#include "support/path_text.h"

namespace hosts {
namespace {

// With a matched path ending in "...\14.0\Installer\Path", component 3 from the end is "14.0",
// which CorelVersionName turns into "X4".
constexpr RegistryScanSpec kCorelQueries[] = {
    {2, "SOFTWARE\\Ulead Systems", kRegistryString, "Corel VideoStudio Pro\\*\\Installer\\Path"},
};

// The label format takes two texts, the product name and then the version name.
struct CorelPlugin {
    PluginFile file;
    const char* labelFormat;
    const char* jobText;
};
constexpr CorelPlugin kPlugins[] = {
    {PluginFile::CorelTitle, "%s %s Title Plug-in", "Title Video-Filter Corel Plugin"},
    {PluginFile::CorelPathway, "%s %s Plug-in", "Pathway Corel Plugin"},
    {PluginFile::CorelRididoro, "%s %s Plug-in", "Pathway Corel Plugin"},
};

// The scan id goes unused. Every row of kPlugins whose file is in the source tree becomes one
// entry in the same "vft_plug" folder.
void OnCorelMatch(HostScan& scan, const RegistryMatch& match, int) {
    const std::string version = CorelVersionName(ComponentFromEnd(match.FullPath(), 3));
    std::string installation;
    if (!ReadMatchPath(scan, match, installation) || !ExistingDirectory(scan, installation)) return;
    const std::string pluginDirectory = support::path::Join(installation, "vft_plug");
    if (!ExistingDirectory(scan, pluginDirectory)) return;
    for (const CorelPlugin& plugin : kPlugins) {
        if (!scan.available.has(plugin.file)) continue;
        // The folder is logged once for each available plug-in, before each AddHostEntry.
        run_state::LogPlain(nullptr, "    %#S\n", pluginDirectory);
        EntryRequest request;
        request.kind = HostKind::Corel;
        request.pluginDirectory = pluginDirectory;
        request.file = plugin.file;
        request.label = support::Format(plugin.labelFormat, "Corel VideoStudio", version);
        request.jobText = plugin.jobText;
        AddHostEntry(scan, request);
    }
}

}  // namespace

// Keys other than 14.0, 15.0 and 16.0 are shown as they are, cut to 63 characters; for example,
// "17.0" stays "17.0".
std::string CorelVersionName(std::string_view versionKey) {
    if (versionKey == "14.0") return "X4";
    if (versionKey == "15.0") return "X5";
    if (versionKey == "16.0") return "X6";
    return std::string(versionKey.substr(0, 63));
}

// Scan id 0 is passed through, and OnCorelMatch ignores it.
void ScanCorel(HostScan& scan) { RunRegistryScans(scan, kCorelQueries, 0, OnCorelMatch); }

}  // namespace hosts
