// The video codec: its driver file is copied into the system directory and
// announced to Windows' video subsystem by two registry values.
#pragma once

#include <memory>
#include <string>

#include "jobs/copy_flags.h"
#include "jobs/job.h"

namespace jobs {

class T_CodecJob final : public T_Job {
public:
    // `driverFile` is %k-expanded when the job runs. With kCopyRecord or
    // kCopyRecordOnce in `recordFlags` the values written are recorded for
    // the uninstall.
    T_CodecJob(std::string description, std::string valueName, std::string driverFile,
               std::string driverDescription, CopyFlags recordFlags);

    std::string Describe() const override;
    // False when a value cannot be written.
    bool Execute(T_JobProgress& progress) override;

private:
    std::string description_;
    std::string valueName_;
    std::string driverFile_;
    std::string driverDescription_;
    CopyFlags recordFlags_;
};

std::unique_ptr<T_CodecJob> MakeCodecJob(std::string description, std::string valueName, std::string driverFile,
                                         std::string driverDescription, CopyFlags recordFlags);

// When `driverSource` (%k-expanded now) exists: adds the copy of the
// driver into the system directory and the codec job that registers it.
void AddCodecJobs(const std::string& driverSource);

}  // namespace jobs
