/*
 * Four job functions create and remove the product key and the uninstall entry under the machine
 * root. Two tables pair each function with its job name, priority and %k description, so that
 * AddInstallRegistryJobs and AddUninstallRegistryJobs can queue them as call jobs. The install
 * side writes "path" and the entry's values built from MachineFacts. The remove side deletes key
 * trees only when the names behind the key path are set, then prunes emptied parent keys.
 * InstallationDirectory and IsUninstallEntryPresent read back what the install side wrote.
 */
#include "jobs/win32/registry_jobs.h"

#include <cstring>
#include <ctime>
#include <initializer_list>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "jobs/call_job.h"
#include "jobs/job_list.h"
#include "jobs/uninstall_entry.h"
#include "journal/journal.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/win32/files.h"
#include "support/win32/registry.h"
#include "support/win32/windows_api.h"

namespace jobs {
namespace {

namespace registry = support::registry;
constexpr registry::Root kRoot = registry::Root::Machine;

// Failing to create the key is the only thing that fails these jobs. The log line names the key
// and the registry layer's last error text.
bool CreateOrLog(const std::string& key) {
    if (registry::CreateKey(kRoot, key)) return true;
    run_state::LogError("", "IDL_RegisteryMakeDir %s: %s\n", key, registry::LastError().text);
    return false;
}

// With one of its names empty, a key path would name the list above it
// (every product of the maker, every installed program): such a key is
// never deleted.
bool NamesAreSet(std::initializer_list<int> variables) {
    // Each variable is fully expanded first, so a name whose text expands to nothing counts as
    // unset even when its raw text is not empty.
    for (const int id : variables) {
        if (run_state::ExpandText(run_state::GetVariableText(id)).empty()) return false;
    }
    return true;
}

// Gathers the inputs of the uninstall entry that depend on the machine and the moment. These are a
// fresh GUID as the product code (new for each install), the current time both raw and as a local
// date, and the byte size of the program folder.
UninstallEntryFacts MachineFacts() {
    UninstallEntryFacts facts;
    GUID guid{};
    ::CoCreateGuid(&guid);
    // The GUID's bytes are copied raw, so productCode must be exactly its size; otherwise the
    // build stops.
    static_assert(sizeof guid == sizeof facts.productCode);
    std::memcpy(facts.productCode.data(), &guid, sizeof guid);
    const std::time_t now = std::time(nullptr);
    facts.timeSeconds = now;
    // When localtime returns null, localDate keeps its default value.
    if (const std::tm* local = std::localtime(&now)) facts.localDate = *local;  // one thread: the shared buffer is safe
    facts.installedBytes = support::files::TreeSize(run_state::ExpandVariable(run_state::kVarDstEnterAppPath));
    return facts;
}

// One row of a job table: the name the job list knows, the function the call job runs, its
// priority and a %k description.
struct NamedRegistryJob {
    const char* name;
    bool (*function)();
    int priority;
    const char* description;
};

constexpr NamedRegistryJob kInstallJobs[] = {
    {"Registry_MakeSoftwareItem", Registry_MakeSoftwareItem, 2, "%k175"},
    {"Registry_AddAppInstall", Registry_AddAppInstall, 1, "%k176"},
};
constexpr NamedRegistryJob kUninstallJobs[] = {
    {"Registry_RemSoftwareItem", Registry_RemSoftwareItem, 1, "%k186"},
    {"Registry_RemAppInstall", Registry_RemAppInstall, 0, "%k187"},
};

void AddNamedJobs(std::span<const NamedRegistryJob> jobs) {
    for (const NamedRegistryJob& job : jobs) {
        AddJob("", job.priority, MakeCallJob(job.description, job.name, job.function));
    }
}

}  // namespace

bool Registry_MakeSoftwareItem() {
    const std::string key = journal::ProductKey();
    if (!CreateOrLog(key)) return false;
    registry::WriteString(kRoot, key, "path", run_state::ExpandVariable(run_state::kVarDstEnterAppPath));
    return true;
}

bool Registry_AddAppInstall() {
    const std::string key = UninstallEntryKey();
    if (!CreateOrLog(key)) return false;
    // Single values that cannot be written are tolerated: the entry stays usable.
    for (const UninstallValue& value : UninstallEntryValues(MachineFacts())) {
        // A value that does not hold text is written as a 32-bit number. std::get throws
        // std::bad_variant_access if the variant holds anything else.
        if (const auto* text = std::get_if<std::string>(&value.data)) {
            registry::WriteString(kRoot, key, value.name, *text);
        } else {
            registry::WriteNumber(kRoot, key, value.name, std::get<std::uint32_t>(value.data));
        }
    }
    return true;
}

namespace {

// The product's name key and the maker's key go with the last product
// version they held; keys that still hold anything stay.
void RemoveEmptyParentKeys(std::string key) {
    // Climbs at most two levels. For a key "A\B\C\D" it checks "A\B\C" and then "A\B", and it
    // stops at the first key that still holds a subkey or value, or that cannot be enumerated.
    for (int level = 0; level < 2; ++level) {
        const std::size_t cut = key.rfind('\\');
        if (cut == std::string::npos) return;
        key.resize(cut);
        std::vector<std::string> subKeys;
        std::vector<registry::ValueEntry> values;
        // When either enumeration fails, the key cannot be shown to be empty, so it stays.
        if (!registry::EnumerateSubKeys(kRoot, key, subKeys) || !registry::EnumerateValues(kRoot, key, values)) return;
        if (!subKeys.empty() || !values.empty()) return;
        registry::DeleteKeyTree(kRoot, key);
    }
}

}  // namespace

bool Registry_RemSoftwareItem() {
    // Deletion happens only when both names expand to text.
    if (NamesAreSet({run_state::kVarProductName, run_state::kVarPathVersion})) {
        // A missing key is no failure: there is nothing left to remove.
        registry::DeleteKeyTree(kRoot, journal::ProductKey());
        RemoveEmptyParentKeys(journal::ProductKey());
    }
    // The cache is reset on every call, including when the names were unset and nothing was
    // deleted.
    journal::ResetJournalCache();
    return true;
}

bool Registry_RemAppInstall() {
    // Unlike the product key, no empty parents are pruned here.
    if (NamesAreSet({run_state::kVarRegProductName})) registry::DeleteKeyTree(kRoot, UninstallEntryKey());
    return true;
}

void AddInstallRegistryJobs() { AddNamedJobs(kInstallJobs); }

void AddUninstallRegistryJobs() { AddNamedJobs(kUninstallJobs); }

std::string InstallationDirectory() {
    std::string directory;
    registry::ReadString(kRoot, journal::ProductKey(), "path", directory);
    return directory;
}

bool IsUninstallEntryPresent() { return registry::ValueExists(kRoot, UninstallEntryKey(), "DisplayName"); }

}  // namespace jobs
