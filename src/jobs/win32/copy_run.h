// One run of a copy job: the per-file decision and copy, the tree copy, the
// journal step and the errors that the job reports at its end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "jobs/copy_decision.h"
#include "jobs/error_requester.h"
#include "jobs/job.h"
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

    // `destinations` is the listing of the destination's folder when the
    // caller has one; without it the destination is looked up on its own.
    bool Decide(const std::string& source, CopyFileState sourceState, const std::string& destination,
                const support::files::DirectoryIndex* destinations = nullptr);
    bool CopyWithRetries(support::win32::CopySource& source, const std::string& destination,
                         std::optional<std::uint32_t> destinationAttributes);
    bool CopyLevel(const std::string& sourceDirectory, const std::string& destinationDirectory,
                   const std::vector<support::files::DirectoryEntry>& entries, const std::string& pattern,
                   TreeBytes& bytes);
    bool CopySubdirectory(const std::string& source, const std::string& destination, const std::string& pattern,
                          TreeBytes& bytes);

    // The job's fraction after a block of the file being copied: bytes
    // handled before the file, of the job's total bytes.
    void ReportCopiedBytes(std::uint64_t written) const;

    CopyFlags& flags_;
    T_JobProgress& progress_;
    TreeBytes blockBase_;  // done: before the current file
    JobErrors errors_;
    // One buffer for every file of the job: large enough to take most files in one read.
    std::vector<char> buffer_;
    const bool dryRun_;
    const bool undoRecording_;
};

}  // namespace jobs::win32
