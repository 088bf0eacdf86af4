// One run of a copy job: the per-file decision and copy, the tree copy, the
// journal step and the errors that the job reports at its end.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "jobs/copy_decision.h"
#include "jobs/error_requester.h"
#include "jobs/job.h"
#include "jobs/win32/copy_workers.h"
#include "support/win32/copy_source.h"
#include "support/win32/directory_index.h"
#include "support/win32/files.h"

namespace jobs::win32 {

class CopyRun {
public:
    // `flags` is the job's flag word: the journal step and undo records
    // clear bits of it for the rest of the job.
    CopyRun(CopyFlags& flags, T_JobProgress& progress);

    // Decides about one file and copies it; false when the file failed,
    // with the cause as the support library's last error.
    bool CopyDecision(const std::string& source, const std::string& destination);
    // Copies the files of the source tree that match the pattern; false
    // when the copy stopped.
    bool CopyTree(const std::string& source, const std::string& destination, const std::string& pattern);
    // Records a path in the journal when the flags ask for it.
    void JournalStep(const std::string& path);

    JobErrors& Errors() { return errors_; }

private:
    struct TreeBytes {
        std::uint64_t total = 0;
        std::uint64_t done = 0;
    };

    // What a helper thread reports of a file it copied ahead of its turn.
    struct AheadOutcome {
        bool copied = false;
        std::optional<support::VersionTag> tag;  // scanned from the copied bytes
    };
    // A file of the tree copied ahead of its turn; its protocol lines,
    // journal record and progress wait for its turn.
    struct FileAhead {
        const support::files::DirectoryEntry* entry = nullptr;
        std::string source;
        std::string destination;
        std::shared_ptr<AheadOutcome> outcome;
        std::shared_ptr<const CopyWorkers::Completion> done;
    };
    using FilesAhead = std::deque<FileAhead>;

    // `destinations` is the listing of the destination's folder when the
    // caller has one; without it the destination is looked up on its own.
    bool Decide(const std::string& source, CopyFileState sourceState, const std::string& destination,
                const support::files::DirectoryIndex* destinations = nullptr);
    bool CopyWithRetries(support::win32::CopySource& source, const std::string& destination,
                         std::optional<std::uint32_t> destinationAttributes);
    bool MakesUndoRecords() const { return (flags_ & kCopyUndoRecord) != 0 && undoRecording_; }
    // Reports the bytes of the file being copied, after each block.
    support::win32::CopiedBytesReport BlockReport(std::uint64_t before, std::uint64_t total);
    // A file's turn: the abort question, the progress text, the decision
    // and copy, the question about a failure, the progress.
    bool CopyInTurn(const support::files::DirectoryEntry& entry, const std::string& source,
                    const std::string& destination, const support::files::DirectoryIndex& destinations,
                    TreeBytes& bytes);
    // The same after the abort question and the progress text.
    bool DecideInTurn(const support::files::DirectoryEntry& entry, const std::string& source,
                      const std::string& destination, const support::files::DirectoryIndex& destinations,
                      TreeBytes& bytes);
    void CountDone(TreeBytes& bytes, std::uint64_t size);
    bool CanCopyAhead(const support::files::DirectoryEntry& entry, const std::string& source,
                      const support::files::DirectoryIndex& destinations) const;
    void StartAhead(FilesAhead& ahead, const support::files::DirectoryEntry& entry, std::string source,
                    std::string destination);
    // The first file's turn; false when the tree copy stops.
    bool FinishFirst(FilesAhead& ahead, const support::files::DirectoryIndex& destinations, TreeBytes& bytes);
    bool FinishAll(FilesAhead& ahead, const support::files::DirectoryIndex& destinations, TreeBytes& bytes);
    void CommitAhead(const FileAhead& file);
    // Takes back what was copied ahead of a stop: those files never had
    // their turn, so they are neither logged nor recorded.
    void Discard(FilesAhead& ahead);
    bool CopyLevel(const std::string& sourceDirectory, const std::string& destinationDirectory,
                   const std::vector<support::files::DirectoryEntry>& entries, const std::string& pattern,
                   TreeBytes& bytes);
    bool CopySubdirectory(const std::string& source, const std::string& destination, const std::string& pattern,
                          TreeBytes& bytes);

    CopyFlags& flags_;
    T_JobProgress& progress_;
    JobErrors errors_;
    // One buffer for every file of the job: large enough to take most files in one read.
    std::vector<char> buffer_;
    support::win32::CopiedBytesReport report_;
    std::optional<CopyWorkers> workers_;
    std::shared_ptr<std::atomic<bool>> stopped_ = std::make_shared<std::atomic<bool>>(false);
    const bool dryRun_;
    const bool undoRecording_;
};

}  // namespace jobs::win32
