/*
 * A job that writes one string value into the registry. The key, value name and data are
 * %k-expanded when the job runs, so they reflect the variables at that moment, not when the job
 * was built. A dry run logs the target and data instead of writing. Execute returns true in every
 * case, including a failed write.
 */
#include "jobs/registry_value_job.h"

#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/win32/registry.h"

namespace jobs {

T_RegistryValueJob::T_RegistryValueJob(std::string description, support::registry::Root root, std::string key,
                                       std::string valueName, std::string data)
    : description_(std::move(description)),
      root_(root),
      key_(std::move(key)),
      valueName_(std::move(valueName)),
      data_(std::move(data)) {}

std::string T_RegistryValueJob::Describe() const { return run_state::ExpandText(description_); }

bool T_RegistryValueJob::Execute(T_JobProgress&) {
    const std::string key = run_state::ExpandText(key_);
    const std::string valueName = run_state::ExpandText(valueName_);
    const std::string data = run_state::ExpandText(data_);
    if (run_state::IsDryRun()) {
        run_state::LogPlain(nullptr, "DRY: Set Registry: \"%s\\%s\"  <=  %#s\n", key, valueName, data);
    } else {
        // Tolerated: a value that cannot be written leaves the product usable.
        support::registry::WriteString(root_, key, valueName, data);
    }
    return true;
}

}  // namespace jobs
