// Sony Vegas: the OFX plug-in bundle (a folder) in "OFX Video Plug-Ins".
#include <string>

#include "hosts/host_detectors.h"
#include "hosts/host_paths.h"
#include "run_state/protocol.h"
#include "support/format.h"
#include "support/path_text.h"

namespace hosts {
namespace {

// Matches the first component against the subkeys of the base, then any subkey below those, then
// the "InstallPath" string value in each.
constexpr RegistryScanSpec kSonyVegasQueries[] = {
    {2, "SOFTWARE\\Sony Creative Software", kRegistryString, "*Vegas*\\*\\InstallPath"},
};
constexpr std::size_t kProductNameChars = 79;

void OnSonyVegasMatch(HostScan& scan, const RegistryMatch& match, int) {
    std::string installation;
    if (!ReadMatchPath(scan, match, installation)) return;
    // A trailing backslash is removed only from paths longer than 3 characters, so a drive root
    // such as "C:\" keeps its own.
    if (installation.size() > 3 && installation.back() == '\\') installation.pop_back();
    // The product text in the label is capped at 79 characters.
    const std::string product(ComponentFromEnd(installation, 1).substr(0, kProductNameChars));
    const std::string pluginDirectory = support::path::Join(installation, "OFX Video Plug-Ins");
    if (!ExistingDirectory(scan, pluginDirectory)) return;
    const std::string destination = DestinationPath(pluginDirectory, PluginFile::SonyBundle);
    // A bundle destination already in the table is skipped, so two registry entries naming the
    // same folder give only one entry.
    if (scan.table.HasDestination(destination)) {
        run_state::LogPlain(nullptr, "    skip - already in job-list: %s\n", destination);
        return;
    }
    run_state::LogPlain(nullptr, "    %#S\n", pluginDirectory);
    EntryRequest request;
    request.kind = HostKind::SonyVegas;
    request.pluginDirectory = pluginDirectory;
    request.file = PluginFile::SonyBundle;
    request.label = support::Format("%s Plug-in: %s", product, "Titler");
    request.jobText = "Copy OFX-Plugin %k1 to";
    AddHostEntry(scan, request);
}

}  // namespace

void ScanSonyVegas(HostScan& scan) { RunRegistryScans(scan, kSonyVegasQueries, 0, OnSonyVegasMatch); }

}  // namespace hosts
