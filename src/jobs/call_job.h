// The general job kind: calls a function of the setup under a name
// ("Registry_AddAppInstall", "make uninstall-ops", ...).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "jobs/job.h"

namespace jobs {

class T_CallJob final : public T_Job {
public:
    using Function = std::function<bool()>;
    using ProgressFunction = std::function<bool(T_JobProgress&)>;

    T_CallJob(std::string description, std::string name, Function function, int weight, bool skipInDryRun);
    T_CallJob(std::string description, std::string name, ProgressFunction function, int weight,
              bool skipInDryRun);

    std::string Describe() const override;
    bool Execute(T_JobProgress& progress) override;
    int Weight() const override { return weight_; }

private:
    std::string description_;
    std::string name_;
    Function function_;
    ProgressFunction progressFunction_;
    int weight_;
    bool skipInDryRun_;
};

// The setup's named jobs: weight 1.
std::unique_ptr<T_CallJob> MakeCallJob(std::string description, std::string name, T_CallJob::Function function,
                                       bool skipInDryRun = true, int weight = 1);

}  // namespace jobs
