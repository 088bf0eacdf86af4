// Registers one COM server library; a failure stops the installation.
#pragma once

#include <memory>
#include <string>

#include "jobs/copy_flags.h"
#include "jobs/job.h"

namespace jobs {

class T_RegisterServiceJob final : public T_Job {
public:
    // `library` is %k-expanded when the job runs; with kCopyRecord or
    // kCopyRecordOnce in `recordFlags` the library is recorded for the
    // uninstall, which unregisters it.
    T_RegisterServiceJob(std::string description, std::string library, CopyFlags recordFlags);

    std::string Describe() const override;
    bool Execute(T_JobProgress& progress) override;

private:
    std::string description_;
    std::string library_;
    CopyFlags recordFlags_;
};

std::unique_ptr<T_RegisterServiceJob> MakeRegisterServiceJob(std::string description, std::string library,
                                                             CopyFlags recordFlags);

}  // namespace jobs
