// The copy job: installs one file or every matching file of a directory
// tree, deciding per file by version tag, by time or unconditionally; or,
// without a source, creates a directory.
#pragma once

#include <string>

#include "jobs/copy_flags.h"
#include "jobs/job.h"

namespace jobs {
namespace win32 {
class CopyRun;
}

class T_CopyJob final : public T_Job {
public:
    // The texts are kept as given and expanded when the job runs, so that
    // choices made after planning (the destination page) still count.
    // An empty pattern takes every file of a tree.
    T_CopyJob(std::string description, std::string source, std::string destination, CopyFlags flags,
              std::string pattern, int weight);

    // The description and, when there is one, "\n\t" and the destination.
    std::string Describe() const override;
    bool Execute(T_JobProgress& progress) override;
    int Weight() const override { return weight_; }

    // The journal step and undo records clear bits while the job runs.
    CopyFlags Flags() const { return flags_; }

private:
    bool MakeDirectory();
    void PlanTreeRecords(const std::string& source, const std::string& destination, win32::CopyRun& run);

    std::string description_;
    std::string source_;
    std::string destination_;
    CopyFlags flags_;
    std::string pattern_;
    int weight_;
};

}  // namespace jobs
