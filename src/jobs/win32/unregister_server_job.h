// Unregisters the COM server libraries an installation registered; made by
// the uninstall from its journal. Failures are logged, never fatal.
#pragma once

#include <memory>
#include <string>

#include "jobs/job.h"

namespace jobs {

class T_UnregisterServerJob final : public T_Job {
public:
    // `libraries` is a ";"-separated list, %k-expanded when the job runs.
    T_UnregisterServerJob(std::string description, std::string libraries);

    std::string Describe() const override;
    bool Execute(T_JobProgress& progress) override;
    // The number of libraries in the expanded list, at least 1.
    int Weight() const override;

private:
    std::string description_;
    std::string libraries_;
};

// Null for a list that names no library.
std::unique_ptr<T_UnregisterServerJob> MakeUnregisterServerJob(std::string description, std::string libraries);

}  // namespace jobs
