// The DirectShow filter for Sony Vegas: no scan; the product script
// installs the filter into the program folder, and the entry registers it.
#include "hosts/host_detectors.h"
#include "hosts/host_texts.h"
#include "jobs/job_list.h"

namespace hosts {

void AddDirectShow(HostScan& scan) {
    EntryRequest request;
    request.kind = HostKind::DirectShow;
    request.file = PluginFile::DirectShow;
    request.label = HostText(kTextDirectShow);
    AddHostEntry(scan, request, EntryCheck::None);
}

void AddDirectShowJobs(HostJobContext& context, const HostEntry&) {
    jobs::AddJob("directshow register service", 50,
                 context.env.jobs.RegisterComponent("%k204", "%k19\\Nivelmark40Vegas.dll"));
}

}  // namespace hosts
