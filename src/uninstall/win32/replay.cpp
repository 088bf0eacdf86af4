#include "uninstall/win32/replay.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "jobs/job_list.h"
#include "jobs/win32/registry_jobs.h"
#include "jobs/win32/unregister_server_job.h"
#include "journal/item_list.h"
#include "journal/journal.h"
#include "run_state/variables.h"
#include "uninstall/remove_job.h"

namespace uninstall {
namespace {

constexpr int kPriorityFiles = 99;
constexpr int kPriorityRegistry = 100;
constexpr int kFilesWeight = 1;

// The items exactly as recorded: a "%" in a path is not a conversion.
std::string RecordedItems(std::string_view kind) { return run_state::LiteralForExpansion(journal::ReadJournal(kind)); }

// The step text and the items one per line; the jobs themselves keep the
// ";"-separated list.
std::string ListedDescription(const char* stepText, const std::string& items) {
    return stepText + journal::ItemsAsLines(items);
}

struct RegistryStep {
    const char* kind;
    std::uint32_t selector;
    const char* description;
};

// User keys and values, then the machine's: in this order they run. Shared
// machine keys come last, when our values are gone from them.
constexpr RegistryStep kRegistrySteps[] = {
    {journal::kKindRegDirUser, kRemoveRegistryUser | kRemoveRegistryKeys, "%k182"},
    {journal::kKindRegKeyUser, kRemoveRegistryUser, "%k183"},
    {journal::kKindRegDirMachine, kRemoveRegistryMachine | kRemoveRegistryKeys, "%k184"},
    {journal::kKindRegKeyMachine, kRemoveRegistryMachine, "%k185"},
    {journal::kKindRegDirMachineEmpty, kRemoveRegistryMachine | kRemoveRegistryKeys | kRemoveRegistryOnlyEmpty,
     "%k184"},
};

// An empty journal list makes no job.
void AddIfMade(int priority, std::unique_ptr<jobs::T_Job> job) {
    if (job) jobs::AddJob("", priority, std::move(job));
}

}  // namespace

void ReplayJournal() {
    // A file that cannot be deleted is only logged, so that the rest of the
    // uninstall still runs.
    const std::string copies = RecordedItems(journal::kKindCopy);
    AddIfMade(kPriorityFiles,
              MakeRemoveJob(ListedDescription("%k181", copies), copies, kFilesWeight, /*stopOnError=*/false));
    // The folders the installation made, once the files are gone from them.
    const std::string folders = RecordedItems(journal::kKindCopyDir);
    AddIfMade(kPriorityFiles, MakeEmptyFolderRemoveJob(ListedDescription("%k181", folders), folders));

    AddIfMade(kPriorityRegistry, jobs::MakeUnregisterServerJob("%k202", RecordedItems(journal::kKindRegisterService)));

    for (const RegistryStep& step : kRegistrySteps) {
        const std::string items = RecordedItems(step.kind);
        AddIfMade(kPriorityRegistry,
                  MakeRegistryRemoveJob(ListedDescription(step.description, items), items, step.selector));
    }

    jobs::AddUninstallRegistryJobs();
}

}  // namespace uninstall
