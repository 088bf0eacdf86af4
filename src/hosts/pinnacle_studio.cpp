// Pinnacle Studio: the plug-in and its filter description in the host's
// "PlugIns\RTFx" folder, replacing the files of older versions.
#include <string>

#include "hosts/host_detectors.h"
#include "hosts/host_paths.h"
#include "hosts/host_texts.h"
#include "jobs/job_list.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/format.h"
#include "support/path_text.h"

namespace hosts {
namespace {

// Matches the string value "Main path" in the "Install" key of any Pinnacle Systems key containing
// "Studio".
constexpr RegistryScanSpec kPinnacleStudioQueries[] = {
    {2, "SOFTWARE\\Pinnacle Systems", kRegistryString, "*Studio*\\Install\\Main path"},
};

// The value must read as a path that names an existing installation folder, and that folder must
// have a "PlugIns\RTFx" subfolder. Each failure logs its own line and returns.
void OnPinnacleStudioMatch(HostScan& scan, const RegistryMatch& match, int) {
    std::string installation;
    if (!ReadMatchPath(scan, match, installation) || !ExistingDirectory(scan, installation)) return;
    const std::string pluginDirectory = support::path::Join(installation, "PlugIns\\RTFx");
    if (!scan.env.machine.IsDirectory(pluginDirectory)) {
        run_state::LogPlain(nullptr, " Not exists %#s\n", pluginDirectory);
        return;
    }
    // The version is read from the registry key path, not from the folder. Example:
    // "SOFTWARE\Pinnacle Systems\Studio 10\Install" gives "10" and the number 10.
    std::string version = StudioVersionName(match.FullPath());
    const int number = LeadingNumber(version);
    // Version 9 gets no entry at all.
    if (number == 9) {
        run_state::LogPlain(nullptr, "    skip - is version 9\n");
        return;
    }
    // When the leading number is exactly 1, the label carries no version text; a version such as
    // "12" keeps its text, because its leading number is 12.
    if (number == 1) version.clear();
    run_state::LogPlain(nullptr, "    %#S\n", pluginDirectory);
    EntryRequest request;
    request.kind = HostKind::PinnacleStudio;
    request.pluginDirectory = pluginDirectory;
    request.file = PluginFile::PinnacleStudio;
    request.label = support::Format("Pinnacle Studio %s Plugin", version);
    request.jobText = HostText(kTextPinStudioCopy);
    AddHostEntry(scan, request);
}

// 10 x version + revision of the product version ("4.0" gives 40).
int ProductVersionNumber() {
    const std::string& text = run_state::GetVariableText(run_state::kVarProductVersion);
    const int version = LeadingNumber(text);
    const std::size_t dot = text.find('.');
    // Only the number right after the first dot counts as the revision. "4.0" gives 40, "4.12"
    // gives 4 × 10 + 12 = 52, and "4" without a dot gives 40.
    const int revision = dot == std::string::npos ? 0 : LeadingNumber(std::string_view(text).substr(dot + 1));
    return 10 * version + revision;
}

}  // namespace

// Looks at the last three components, last first, and the first that fits wins. A component fits
// when it is longer than 6 characters and starts with "studio" in any case, and the version is
// what follows its seventh character: "Studio 10" gives "10". When nothing fits, the version is
// empty.
std::string StudioVersionName(const std::string& registryPath) {
    for (int k = 1; k <= 3; ++k) {
        const std::string_view component = ComponentFromEnd(registryPath, k);
        if (component.size() > 6 && StartsWithNoCase(component, "studio")) return std::string(component.substr(7));
    }
    return {};
}

void ScanPinnacleStudio(HostScan& scan) { RunRegistryScans(scan, kPinnacleStudioQueries, 0, OnPinnacleStudioMatch); }

// Unlike the Edition jobs, these write the filter description under the name
// "nivelmark-filter2.xml".
void AddPinnacleStudioJobs(HostJobContext& context, const HostEntry& entry) {
    const std::string pluginDirectory(support::path::PathPart(entry.destination));
    const std::string sourceDirectory(support::path::PathPart(entry.source));
    jobs::AddJob("pin-studio-%", 50,
                 context.env.jobs.Copy("@FilterXml", support::path::Join(sourceDirectory, "nivelmark-filter.xml"),
                                       support::path::Join(pluginDirectory, "nivelmark-filter2.xml"),
                                       jobs::kCopyVersion | jobs::kCopyRecord));
    // The old names are removed only from product version 2.0 on. "1.9" gives 19 and leaves the
    // files in place, while "2.0" gives 20 and queues their removal at 70.
    if (ProductVersionNumber() >= 20) {
        AddOldFileRemovals(context, pluginDirectory, "pin-studio-%", 70,
                           {{"quorinnivelmark.fex", "@RemOldDll"},
                            {"nivelmark-filter.xml", "@RemOldXml0"},
                            {"nivelmark-filter1.xml", "@RemOldXml1"}});
    }
}

}  // namespace hosts
