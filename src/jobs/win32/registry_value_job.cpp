#include "jobs/registry_value_job.h"

#include "setup/protocol.h"
#include "setup/variables.h"
#include "support/win32/registry.h"

namespace jobs {

T_RegistryValueJob::T_RegistryValueJob(std::string description, support::registry::Root root, std::string key,
                                       std::string valueName, std::string data)
    : description_(std::move(description)),
      root_(root),
      key_(std::move(key)),
      valueName_(std::move(valueName)),
      data_(std::move(data)) {}

std::string T_RegistryValueJob::Describe() const { return setup::ExpandText(description_); }

bool T_RegistryValueJob::Execute(T_JobProgress&) {
    const std::string key = setup::ExpandText(key_);
    const std::string valueName = setup::ExpandText(valueName_);
    const std::string data = setup::ExpandText(data_);
    if (IsDryRun()) {
        setup::LogPlain(nullptr, "DRY: Set Registry: \"%s\\%s\"  <=  %#s\n", key, valueName, data);
    } else {
        // Tolerated: a value that cannot be written leaves the product usable.
        support::registry::WriteString(root_, key, valueName, data);
    }
    return true;
}

}  // namespace jobs
