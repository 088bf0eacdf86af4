#include "jobs/copy_job.h"

#include "jobs/record_flags.h"
#include "jobs/win32/copy_run.h"
#include "jobs/win32/recorded_folder.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/error_codes.h"
#include "support/win32/files.h"

namespace jobs {

T_CopyJob::T_CopyJob(std::string description, std::string source, std::string destination, CopyFlags flags,
                     std::string pattern, int weight)
    : description_(std::move(description)),
      source_(std::move(source)),
      destination_(std::move(destination)),
      flags_(flags),
      pattern_(std::move(pattern)),
      weight_(weight) {}

std::string T_CopyJob::Describe() const {
    std::string text = run_state::ExpandText(description_);
    const std::string destination = run_state::ExpandText(destination_);
    if (!destination.empty()) text += "\n\t" + destination;
    return text;
}

bool T_CopyJob::Execute(T_JobProgress& progress) {
    // Paths are judged as expanded: a copy group whose variables were never
    // given (no raw copy, no personal files) has nothing to do.
    const std::string source = run_state::ExpandText(source_);
    const std::string destination = run_state::ExpandText(destination_);
    if (source.empty()) return destination.empty() || MakeDirectory();
    if (destination.empty()) return true;

    const std::string pattern = run_state::ExpandText(pattern_);
    run_state::LogDateLine();
    run_state::LogPlain(nullptr,
                        "\n++++++++++++ COPY ++++++++++++++++++\nSrc: %#s\nDst: %#s\nPat: %#s\nFlg: %#x\n"
                        "......................................\n",
                        source, destination, pattern, flags_);

    win32::CopyRun run(flags_, progress);
    bool result;
    if ((flags_ & kCopyTree) == 0) {
        result = run.CopyDecision(source, destination);
        if (!result) CopyErrorRequester(ErrorRequesterMode::Notice, run.Errors(), destination);
    } else {
        PlanTreeRecords(source, destination, run);
        result = run.CopyTree(source, destination, pattern);
    }
    run_state::LogDateLine();
    run_state::LogPlain(nullptr, "\nCOPY --> Result: %s\n--------------------------------------\n\n",
                        result ? "TRUE" : "FALSE");
    ReportErrorCount(run.Errors());
    return result;
}

// A record-once tree is recorded as its root when the job makes the root:
// everything in it is the job's. A root that was there before may hold
// files of the user's, so its copied files are recorded one by one.
void T_CopyJob::PlanTreeRecords(const std::string& source, const std::string& destination, win32::CopyRun& run) {
    if ((flags_ & kCopyRecordOnce) == 0 || !support::files::IsDirectory(source)) return;
    if (!support::files::Exists(destination)) {
        run.JournalStep(destination);
    } else {
        flags_ = (flags_ & ~kCopyRecordOnce) | kCopyRecord;
    }
}

// A job without a source makes its destination directory and, when it
// records, every folder it made; a dry run only says so.
bool T_CopyJob::MakeDirectory() {
    if ((flags_ & kCopyTree) == 0) return false;
    const std::string directory = run_state::ExpandText(destination_);
    if (run_state::IsDryRun()) return MakeFolderRecorded(directory, RecordsInJournal(flags_));
    run_state::LogDateLine();
    if (!MakeFolderRecorded(directory, RecordsInJournal(flags_))) {
        run_state::LogError("", "MkDir %#S: %s", directory, support::LastErrorText());
        return false;
    }
    run_state::LogPlain(nullptr, "\nMkDir %#s\n", directory);
    return true;
}

}  // namespace jobs
