// The job that writes one string value into the registry: file type
// associations of the product script, host plug-in registrations. It
// records nothing in the journal: such values go with their keys.
#pragma once

#include <cstdint>
#include <string>

#include "jobs/job.h"

namespace support::registry {
// Defined with the registry operations (support/win32/registry.h); declared
// here so that this header stays free of the Windows layer.
enum class Root : std::uint32_t;
}  // namespace support::registry

namespace jobs {

class T_RegistryValueJob final : public T_Job {
public:
    // The texts are kept as given and expanded when the job runs; an empty
    // value name is the key's default value.
    T_RegistryValueJob(std::string description, support::registry::Root root, std::string key, std::string valueName,
                       std::string data);

    std::string Describe() const override;
    // Writes the value; a failure is not reported and does not stop the run.
    bool Execute(T_JobProgress& progress) override;
    int Weight() const override { return 0; }

private:
    std::string description_;
    support::registry::Root root_;
    std::string key_;
    std::string valueName_;
    std::string data_;
};

}  // namespace jobs
