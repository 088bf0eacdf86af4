#include "jobs/win32/configure_file.h"

#include "jobs/call_job.h"
#include "jobs/job_list.h"
#include "jobs/win32/recorded_folder.h"
#include "journal/journal.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/error_codes.h"
#include "support/path_text.h"
#include "support/win32/files.h"

namespace jobs {
namespace {

constexpr const char* kJobName = "Make_ConfigureFile";
constexpr const char* kDescription = "%k171";
constexpr int kPriority = 99;
constexpr const char* kFolder = "%k90\\Quorin\\%k89";

}  // namespace

bool MakeConfigureFile() {
    const std::string folder = run_state::ExpandText(kFolder);
    // The folder also receives the protocol copies, which stay after the
    // uninstall: the folder goes only when it is empty.
    MakeFolderRecorded(folder, true);
    const std::string marker = support::path::Join(folder, ".configure");
    if (support::files::WriteWholeFile(marker, "@")) {
        journal::AddUninstall(journal::kKindCopy, marker);
    } else {
        run_state::LogError("", "Cannot Create file %#s\n %s\n ", marker, support::LastErrorText());
    }
    return true;
}

void AddConfigureFileJob() { AddJob(kJobName, kPriority, MakeCallJob(kDescription, kJobName, MakeConfigureFile)); }

}  // namespace jobs
