// Magix: the importer in the all-users "Magix\Common\VideoImportPlugins"
// folder, with its companion file.
#include <string>

#include "hosts/host_detectors.h"
#include "jobs/job_list.h"
#include "run_state/protocol.h"
#include "support/path_text.h"

namespace hosts {

// The plug-in folder is "VideoImportPlugins" below the all-users application data folder's
// "Magix\Common". Only "Magix\Common" must exist; when it is missing, one line is logged and
// nothing is added. The "VideoImportPlugins" folder itself is not tested, and the entry goes
// through AddHostEntry's default Destination check.
void ScanMagix(HostScan& scan) {
    const std::string base = support::path::Join(scan.env.machine.CommonAppDataFolder(), "Magix\\Common");
    if (!scan.env.machine.IsDirectory(base)) {
        run_state::LogPlain(nullptr, " Not exists %s\n", base);
        return;
    }
    EntryRequest request;
    request.kind = HostKind::Magix;
    request.pluginDirectory = support::path::Join(base, "VideoImportPlugins");
    run_state::LogPlain(nullptr, "    %#S\n", request.pluginDirectory);
    request.file = PluginFile::Magix;
    request.label = "Plug-in for MAGIX";
    request.jobText = "Copy MAGIX-Plugin %k1 to";
    AddHostEntry(scan, request);
}

// The companion file is taken from the folder of the entry's source and copied, under the same
// file name, into the folder of the entry's destination. Both paths come from the entry rather
// than from the scan, so this works for any Magix entry the table holds.
void AddMagixJobs(HostJobContext& context, const HostEntry& entry) {
    const std::string sourceDirectory(support::path::PathPart(entry.source));
    // The companion lies beside the importer in the package's ".magixdelux".
    const std::string source = support::path::Join(sourceDirectory, "NivelmarkImpoter.vxx");
    const std::string destination =
        support::path::Join(support::path::PathPart(entry.destination), "NivelmarkImpoter.vxx");
    jobs::AddJob("MagixDelux-%", 50,
                 context.env.jobs.Copy("@TitlerIni", source, destination, jobs::kCopyRecord | jobs::kCopyTime));
}

}  // namespace hosts
