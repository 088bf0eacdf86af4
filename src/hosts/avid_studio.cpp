// Avid Studio: the plug-in with its filter description and icon in
// "PlugIns\RTFxV2\Quorin\Nivelmark"; the files of the older plug-in folder
// go.
#include <string>

#include "hosts/host_detectors.h"
#include "hosts/host_texts.h"
#include "jobs/job_list.h"
#include "run_state/protocol.h"
#include "support/format.h"
#include "support/path_text.h"

namespace hosts {
namespace {

// Two queries under different keys, both handled by the same callback.
constexpr RegistryScanSpec kAvidStudioQueries[] = {
    {2, "SOFTWARE\\Avid", kRegistryString, "*Studio*\\Main path"},
    {2, "SOFTWARE\\Pinnacle", kRegistryString, "InstallManager\\*Studio*\\InstallPath"},
};

// Adds an entry only when the installation folder and its PlugIns\RTFxV2 both exist; the
// Quorin\Nivelmark subfolder is named, not checked. installDirectory is kept so that
// AddAvidStudioJobs can reach the older plug-in folder.
void OnAvidStudioMatch(HostScan& scan, const RegistryMatch& match, int) {
    std::string installation;
    if (!ReadMatchPath(scan, match, installation) || !ExistingDirectory(scan, installation)) return;
    const std::string pluginRoot = support::path::Join(installation, "PlugIns\\RTFxV2");
    if (!scan.env.machine.IsDirectory(pluginRoot)) {
        run_state::LogPlain(nullptr, " Not exists %#s\n", pluginRoot);
        return;
    }
    const std::string pluginDirectory = support::path::Join(pluginRoot, "Quorin\\Nivelmark");
    run_state::LogPlain(nullptr, "    %#S\n", pluginDirectory);
    EntryRequest request;
    request.kind = HostKind::AvidStudio;
    request.pluginDirectory = pluginDirectory;
    request.file = PluginFile::AvidStudio;
    request.label = support::Format("Avid Studio %s Plugin", StudioVersionName(match.FullPath()));
    request.jobText = HostText(kTextPinStudioCopy);
    request.installDirectory = installation;
    AddHostEntry(scan, request);
}

}  // namespace

void ScanAvidStudio(HostScan& scan) { RunRegistryScans(scan, kAvidStudioQueries, 1, OnAvidStudioMatch); }

// The folders come from the entry's source and destination file paths, so the companion files
// travel from beside the plug-in's source to beside its target.
void AddAvidStudioJobs(HostJobContext& context, const HostEntry& entry) {
    const std::string pluginDirectory(support::path::PathPart(entry.destination));
    const std::string sourceDirectory(support::path::PathPart(entry.source));
    const std::pair<const char*, const char*> companions[] = {
        {"quorin-nivelmark-filter.fxt", "@FilterXml"},
        {"quorin-nivelmark.png", "@StudioIcon"},
    };
    // Each companion keeps its file name in both folders and is copied with the description shown
    // next to it.
    for (const auto& [name, description] : companions) {
        jobs::AddJob(
            "avid-studio-%", 50,
            context.env.jobs.Copy(description, support::path::Join(sourceDirectory, name),
                                  support::path::Join(pluginDirectory, name), jobs::kCopyRecord | jobs::kCopyTime));
    }
    // These removals target the installation's older PlugIns\RTFx folder, not the RTFxV2 folder
    // that the copies go to.
    AddOldFileRemovals(context, support::path::Join(entry.installDirectory, "PlugIns\\RTFx"), "avid-studio-%", 40,
                       {{"quorinnivelmark.fex", "@Remove old file"},
                        {"quorinnivelmark2.fex", "@Remove old file"},
                        {"nivelmark-filter.xml", "@Remove old file"},
                        {"nivelmark-filter1.xml", "@Remove old file"},
                        {"nivelmark-filter2.xml", "@Remove old file"}});
}

}  // namespace hosts
