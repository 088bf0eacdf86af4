// The Canopus RexEdit family: four variants, one effect plug-in, and a
// folder and a registry value that the host reads.
#include <span>
#include <string>

#include "hosts/host_detectors.h"
#include "hosts/host_texts.h"
#include "jobs/job_list.h"
#include "run_state/protocol.h"
#include "support/format.h"
#include "support/path_text.h"

namespace hosts {
namespace {

// Matches any subkey of the base, then its "Installation" subkey, then each string value there
// whose name ends in "Dir".
constexpr RegistryScanSpec kRexEditQueries[] = {
    {2, "SOFTWARE\\Canopus", kRegistryString, "*\\Installation\\*Dir"},
};
constexpr RegistryScanSpec kRaptorEditQueries[] = {
    {2, "SOFTWARE\\Canopus\\DVRaptor\\Installation", kRegistryString, "DestDir"},
    {2, "SOFTWARE\\Canopus\\DVRaptor\\Installation", kRegistryString, "RapEditDir"},
};
constexpr RegistryScanSpec kEzdvQueries[] = {
    {2, "SOFTWARE\\Canopus\\EZDV\\Installation", kRegistryString, "DestDir"},
};
constexpr RegistryScanSpec kStormEditQueries[] = {
    {2, "SOFTWARE\\Canopus\\DVStorm-RT\\Installation", kRegistryString, "DestDir"},
};
// The index into this table is the variant number that VariantName and scan.rexVariant use, so the
// two orders must stay in step.
constexpr std::span<const RegistryScanSpec> kVariants[] = {kRexEditQueries, kRaptorEditQueries, kEzdvQueries,
                                                           kStormEditQueries};

const char* VariantName(int variant) {
    switch (variant) {
        case 0:
            return "RexEdit";
        case 1:
            return "RaptorEdit";
        case 2:
            return "EZDV";
        case 3:
            return "StromEdit";
        default:
            return "???";
    }
}

// The match's value must name an existing folder. "Effect" is tried quietly with IsDirectory, and
// only the fallback "Effects" goes through ExistingDirectory. The label takes the variant name
// from scan.rexVariant.
void OnRexEditMatch(HostScan& scan, const RegistryMatch& match, int) {
    std::string installation;
    if (!ReadMatchPath(scan, match, installation) || !ExistingDirectory(scan, installation)) return;
    std::string effects = support::path::Join(installation, "Effect");
    if (!scan.env.machine.IsDirectory(effects)) {
        effects = support::path::Join(installation, "Effects");
        // With neither plug-in folder present, no entry is added for this match.
        if (!ExistingDirectory(scan, effects)) return;
    }
    run_state::LogPlain(nullptr, "    %#S\n", effects);
    EntryRequest request;
    request.kind = HostKind::RexEdit;
    request.pluginDirectory = effects;
    request.file = PluginFile::RexEdit;
    request.label = support::Format(HostText(kTextPluginFor), VariantName(scan.rexVariant));
    request.jobText = HostText(kTextCanopusCopy);
    request.hostDirectory = installation;
    AddHostEntry(scan, request);
}

}  // namespace

void ScanRexEdit(HostScan& scan) {
    // The bound 4 is the number of entries in kVariants. rexVariant must be set before each scan
    // because the match callback reads it.
    for (int variant = 0; variant < 4; ++variant) {
        scan.rexVariant = variant;
        RunRegistryScans(scan, kVariants[variant], 0, OnRexEditMatch);
    }
}

void AddRexEditJobs(HostJobContext& context, const HostEntry& entry) {
    jobs::AddJob("rexedit-my-dir", 40,
                 context.env.jobs.Copy(HostText(kTextRexDirectory), "",
                                       support::path::Join(entry.hostDirectory, "Nivelmark"), jobs::kCopyTree));
    // The value written here and the folder below the host directory in the first job carry the
    // same name.
    jobs::AddJob("rexedit-nivelmark-reg", 40,
                 context.env.jobs.WriteProductValue("RexEdit_Job_MkRegistry", HostText(kTextRexRegistry), "rexdir",
                                                    "Nivelmark"));
}

}  // namespace hosts
