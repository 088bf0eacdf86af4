// Pinnacle Edition and Avid Liquid: the plug-in folder "PlugIns\RTFx" is
// looked for above the path that the registry names.
#include <string>

#include "hosts/host_detectors.h"
#include "hosts/host_paths.h"
#include "hosts/host_texts.h"
#include "jobs/job_list.h"
#include "run_state/protocol.h"
#include "support/format.h"
#include "support/path_text.h"

namespace hosts {
namespace {

// Patterns joined by ";" are alternatives. The first two queries read string values. The third
// query's matches are the "DefaultIcon" subkeys themselves, which is why the handler falls back to
// a key's default value.
constexpr RegistryScanSpec kPinnacleEditionQueries[] = {
    {2, "SOFTWARE\\Pinnacle Systems", kRegistryString, "*Edition*;*Liquid*\\Install\\Main path"},
    {2, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths", kRegistryString,
     "*Edition*;*Liquid*;*FAST*\\BasePath"},
    {2, "SOFTWARE\\Classes", kRegistrySubKey, "*Edition*;*Liquid*\\DefaultIcon"},
};

// Bounds how many folders, starting with the value itself, are tested for "PlugIns\RTFx".
constexpr int kFolderLevels = 20;

// Each match must give a path that passes CheckRegistryPath and is not a Studio program. An entry
// is added only when an existing "PlugIns\RTFx" folder is found at or above that path.
void OnPinnacleEditionMatch(HostScan& scan, const RegistryMatch& match, int) {
    RegistryReader& registry = scan.env.registry;
    std::string value;
    // The "DefaultIcon" matches are keys: their default value names the program.
    if (!readMatchString(registry, match, value) && !registry.ReadString(match.root, match.FullPath(), "", value)) {
        run_state::LogPlain(nullptr, "Err: %s\n", registry.ErrorText());
        return;
    }
    // A file name starting with "studio" (in any case) is a Pinnacle Studio path, and
    // ScanPinnacleStudio handles those.
    if (StartsWithNoCase(FileNamePart(value), "studio")) {
        run_state::LogPlain(nullptr, "%s is Studio - skip\n", value);
        return;
    }
    if (!CheckRegistryPath(value)) return;
    run_state::LogPlain(nullptr, "    (%#S)\n", value);
    std::string base = value;
    std::string pluginDirectory;
    // The search tries value\PlugIns\RTFx first, then the same subpath under each parent. Example:
    // "C:\Pin\Edition\Bin\Edition.exe" tries "...\Edition.exe\PlugIns\RTFx", then
    // "...\Bin\PlugIns\RTFx", then "C:\Pin\Edition\PlugIns\RTFx". It stops at the first folder
    // that exists, when no component is left to cut, or after kFolderLevels tries.
    for (int level = 0; level < kFolderLevels; ++level) {
        const std::string candidate = support::path::Join(base, "PlugIns\\RTFx");
        if (scan.env.machine.IsDirectory(candidate)) {
            pluginDirectory = candidate;
            break;
        }
        if (!support::path::CutLastComponent(base)) break;
    }
    // An empty result means no level had the folder, and the value is logged as missing.
    if (pluginDirectory.empty()) {
        run_state::LogPlain(nullptr, " Not exists %s\n", value);
        return;
    }
    run_state::LogPlain(nullptr, "    %#S\n", pluginDirectory);
    EntryRequest request;
    request.kind = HostKind::PinnacleEdition;
    request.pluginDirectory = pluginDirectory;
    request.file = PluginFile::PinnacleEdition;
    // The version in the label comes from the destination path's folder names, not from the
    // registry value.
    request.label =
        support::Format(HostText(kTextPinEditionLabel), EditionName(DestinationPath(pluginDirectory, request.file)));
    request.jobText = HostText(kTextPinEditionCopy);
    AddHostEntry(scan, request);
}

}  // namespace

// Takes the fourth component from the end of the destination. It must be longer than 7 characters
// and start with "edition" in any case. The name is what follows the eighth character. Example:
// "Edition 5" gives "5", while "Edition" alone gives an empty name.
std::string EditionName(const std::string& destination) {
    const std::string_view folder = ComponentFromEnd(destination, 4);
    if (folder.size() > 7 && StartsWithNoCase(folder, "edition")) return std::string(folder.substr(8));
    return {};
}

// All three queries use one handler. A folder reached through several of them is added once,
// because the default Destination check skips the later ones as duplicates.
void ScanPinnacleEdition(HostScan& scan) { RunRegistryScans(scan, kPinnacleEditionQueries, 0, OnPinnacleEditionMatch); }

// The filter description is copied beside the plug-in under its own name "nivelmark-filter.xml".
// Older names are then removed from the same folder at 70, including "nivelmark-filter2.xml", the
// name the Studio jobs use.
void AddPinnacleEditionJobs(HostJobContext& context, const HostEntry& entry) {
    const std::string pluginDirectory(support::path::PathPart(entry.destination));
    const std::string sourceDirectory(support::path::PathPart(entry.source));
    jobs::AddJob("pin-liquid-%", 50,
                 context.env.jobs.Copy("@FilterXml", support::path::Join(sourceDirectory, "nivelmark-filter.xml"),
                                       support::path::Join(pluginDirectory, "nivelmark-filter.xml"),
                                       jobs::kCopyVersion | jobs::kCopyRecord));
    AddOldFileRemovals(context, pluginDirectory, "pin-liquid-%", 70,
                       {{"quorinnivelmark2.fex", "@RemOldDll"}, {"nivelmark-filter2.xml", "@RemOldXml0"}});
}

}  // namespace hosts
