// Runs setup programs of other makers (and the product's own configure
// program), one after another, without waiting for any of them.
#pragma once

#include <memory>
#include <string>

#include "jobs/job.h"

namespace jobs {

class T_ExternalSetupJob final : public T_Job {
public:
    // `programs` is a ";"-separated list of program paths, %k-expanded when
    // the job runs; every program gets the same parameters.
    T_ExternalSetupJob(std::string description, std::string programs, std::string parameters);

    std::string Describe() const override;
    bool Execute(T_JobProgress& progress) override;
    // The number of programs in the expanded list.
    int Weight() const override;

private:
    std::string description_;
    std::string programs_;
    std::string parameters_;
};

std::unique_ptr<T_ExternalSetupJob> MakeExternalSetupJob(std::string description, std::string programs,
                                                         std::string parameters);

}  // namespace jobs
