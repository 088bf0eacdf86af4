// Adobe After Effects: the plug-in goes into "Quorin" below the folder the
// version key names; the presets folder must exist too.
#include <string>

#include "hosts/host_detectors.h"
#include "hosts/host_paths.h"
#include "run_state/protocol.h"
#include "support/format.h"
#include "support/path_text.h"

namespace hosts {
namespace {

// One query; the match callback reads the version key out of the matched path and then the other
// folder values under that same key.
constexpr RegistryScanSpec kAfterEffectsQueries[] = {
    {2, "SOFTWARE\\Adobe\\After Effects", kRegistryString, "*\\InstallPath"},
};
// Limits on the matched path and on the version key; a longer one ends the match with a log line,
// and no entry is added.
constexpr std::size_t kFullPathChars = 255;
constexpr std::size_t kVersionKeyChars = 31;

// Reads a folder value of the version key; it must name an existing folder.
bool ReadFolderValue(HostScan& scan, const std::string& versionKey, const char* name, std::string& folder) {
    if (!scan.env.registry.ReadString(2, versionKey, name, folder)) {
        run_state::LogPlain(nullptr, "\a no '%s' on registry\n", name);
        return false;
    }
    return CheckRegistryPath(folder) && ExistingDirectory(scan, folder);
}

// Each check stops the match at its first failure: path length, installation folder, version key
// length, plugin folder, then presets folder. Only after all of them is an entry for
// "<plugins>\Quorin" added.
void OnAfterEffectsMatch(HostScan& scan, const RegistryMatch& match, int) {
    const std::string fullPath = match.FullPath();
    if (fullPath.size() > kFullPathChars) {
        run_state::LogPlain(nullptr, "\abuf to small\n");
        return;
    }
    std::string installation;
    if (!ReadMatchPath(scan, match, installation) || !ExistingDirectory(scan, installation)) return;
    const std::string_view versionKey = ComponentFromEnd(fullPath, 2);
    if (versionKey.size() > kVersionKeyChars) {
        run_state::LogPlain(nullptr, "\a RegPath %#s wrong\n", fullPath);
        return;
    }
    // The matched path without its last component, which is the key whose plugin and presets
    // values are read.
    const std::string keyPath(support::path::PathPart(fullPath));
    std::string plugins, presets;
    if (!ReadFolderValue(scan, keyPath, "PluginInstallPath", plugins)) return;
    run_state::LogPlain(nullptr, "  plugins: %#S\n", plugins);
    if (!ReadFolderValue(scan, keyPath, "FFXInstallPath", presets)) return;
    run_state::LogPlain(nullptr, "  presets: %#S\n", presets);
    EntryRequest request;
    request.kind = HostKind::AfterEffects;
    request.pluginDirectory = support::path::Join(plugins, "Quorin");
    request.file = PluginFile::AfterEffects;
    request.label = support::Format("After Effects %s", AfterEffectsVersionName(versionKey));
    request.jobText = "AfterEffects plug-in Copy to";
    AddHostEntry(scan, request);
}

}  // namespace

// Compared without case, and a key not listed is returned as it stands: "12" gives "CC", while
// "11.0" stays "11.0" because only "11" is listed.
std::string AfterEffectsVersionName(std::string_view versionKey) {
    struct Name {
        const char* key;
        const char* name;
    };
    constexpr Name kNames[] = {{"10.0", "CS5"}, {"10.5", "CS5.5"}, {"11", "CS6"}, {"12", "CC"}, {"13", "CC 2014"}};
    for (const Name& n : kNames) {
        if (support::path::EqualsNoCase(versionKey, n.key)) return n.name;
    }
    return std::string(versionKey);
}

// The int the callback receives is 0 here, and it ignores it.
void ScanAfterEffects(HostScan& scan) { RunRegistryScans(scan, kAfterEffectsQueries, 0, OnAfterEffectsMatch); }

}  // namespace hosts
