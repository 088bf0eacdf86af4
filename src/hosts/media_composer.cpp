// Avid Media Composer: the AVX plug-in folder from the registry, and the
// default folder below Program Files.
#include <string>

#include "hosts/host_detectors.h"
#include "run_state/protocol.h"
#include "support/path_text.h"

namespace hosts {
namespace {

// One query, in root 2 (the root ProgramFilesDirectory also reads), for string values named
// "AVX2Directory" under any Avid key path that matches "*AVX*Plug-ins*".
constexpr RegistryScanSpec kMediaComposerQueries[] = {
    {2, "SOFTWARE\\Avid Technology", kRegistryString, "*AVX*Plug-ins*\\AVX2Directory"},
};

// Both the registry path and the Program Files path add entries through this function, so both
// pass AddHostEntry's default Destination check. A folder that both of them name ends up as one
// entry plus a duplicate line.
void AddMediaComposerEntry(HostScan& scan, const std::string& avxDirectory) {
    EntryRequest request;
    request.kind = HostKind::MediaComposer;
    request.pluginDirectory = avxDirectory;
    request.file = PluginFile::MediaComposer;
    request.label = "MediaComposer Plug-in";
    request.jobText = "Copy Avid MediaComposer plug-in %k1 to";
    AddHostEntry(scan, request);
}

// The value must read as a path and name an existing folder. When the folder is missing, its
// parent is tested only so that a second line can be logged, and no entry is added.
void OnMediaComposerMatch(HostScan& scan, const RegistryMatch& match, int) {
    std::string avxDirectory;
    if (!ReadMatchPath(scan, match, avxDirectory)) return;
    if (!scan.env.machine.IsDirectory(avxDirectory)) {
        run_state::LogPlain(nullptr, " Not exists %s\n", avxDirectory);
        std::string parent = avxDirectory;
        support::path::CutLastComponent(parent);
        if (!scan.env.machine.IsDirectory(parent)) run_state::LogPlain(nullptr, " Parent not exists %s\n", parent);
        return;
    }
    run_state::LogPlain(nullptr, "    %#S\n", avxDirectory);
    AddMediaComposerEntry(scan, avxDirectory);
}

// Unlike the registry path, this path adds "Avid\AVX2_Plug-Ins" even when that folder does not
// exist, as long as "Avid" below Program Files exists; the missing folder is only logged.
void ScanMediaComposerFolder(HostScan& scan) {
    run_state::LogPlain(nullptr, "+++++++++ Begin MediaComposer Dos ++++++++++++\n");
    const std::string avid = support::path::Join(ProgramFilesDirectory(scan.env.registry), "Avid");
    if (scan.env.machine.IsDirectory(avid)) {
        run_state::LogPlain(nullptr, "%s - exists\n", avid);
        const std::string avxDirectory = support::path::Join(avid, "AVX2_Plug-Ins");
        if (!scan.env.machine.IsDirectory(avxDirectory))
            run_state::LogPlain(nullptr, "%s - not exists\n", avxDirectory);
        AddMediaComposerEntry(scan, avxDirectory);
    }
    run_state::LogPlain(nullptr, "---------- end ------------\n");
}

}  // namespace

// The registry matches run first. If the registry also names the default folder, that entry is
// already in the table, and the default folder's entry is the one skipped as a duplicate.
void ScanMediaComposer(HostScan& scan) {
    RunRegistryScans(scan, kMediaComposerQueries, 0, OnMediaComposerMatch);
    ScanMediaComposerFolder(scan);
}

}  // namespace hosts
