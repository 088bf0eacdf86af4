/*
 * Wraps a setup function as a job. Each constructor fills one of the two function members and
 * leaves the other empty. Execute logs the expanded name (marked in a dry run), returns early in a
 * dry run when asked, then calls whichever function is set. MakeCallJob builds the plain-function
 * form.
 */
#include "jobs/call_job.h"

#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"

namespace jobs {

T_CallJob::T_CallJob(std::string description, std::string name, Function function, int weight, bool skipInDryRun)
    : description_(std::move(description)),
      name_(std::move(name)),
      function_(std::move(function)),
      weight_(weight),
      skipInDryRun_(skipInDryRun) {}

T_CallJob::T_CallJob(std::string description, std::string name, ProgressFunction function, int weight,
                     bool skipInDryRun)
    : description_(std::move(description)),
      name_(std::move(name)),
      progressFunction_(std::move(function)),
      weight_(weight),
      skipInDryRun_(skipInDryRun) {}

std::string T_CallJob::Describe() const { return run_state::ExpandText(description_); }

bool T_CallJob::Execute(T_JobProgress& progress) {
    const bool dry = run_state::IsDryRun();
    if (!name_.empty()) run_state::LogPlain(nullptr, dry ? "DRY: %s\n" : "%s\n", run_state::ExpandText(name_));
    // In a dry run with skipInDryRun set, the name is still logged but nothing is called, and the
    // job reports success so processing goes on.
    if (dry && skipInDryRun_) return true;
    if (function_) return function_();
    if (progressFunction_) return progressFunction_(progress);
    // Reached only when the function given was empty; such a job counts as a success.
    return true;
}

std::unique_ptr<T_CallJob> MakeCallJob(std::string description, std::string name, T_CallJob::Function function,
                                       bool skipInDryRun, int weight) {
    // The factory takes skipInDryRun before weight, but the constructor takes weight first, so the
    // two are swapped here.
    return std::make_unique<T_CallJob>(std::move(description), std::move(name), std::move(function), weight,
                                       skipInDryRun);
}

}  // namespace jobs
