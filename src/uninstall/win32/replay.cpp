#include "uninstall/win32/replay.h"

#include <cstdint>
#include <memory>
#include <string>

#include "jobs/job_list.h"
#include "jobs/win32/registry_jobs.h"
#include "jobs/win32/unregister_server_job.h"
#include "journal/item_list.h"
#include "journal/journal.h"
#include "uninstall/remove_job.h"

namespace uninstall {
namespace {

constexpr int kPriorityFiles = 99;
constexpr int kPriorityRegistry = 100;
constexpr int kFilesWeight = 1;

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

// User keys and values, then the machine's: in this order they run.
constexpr RegistryStep kRegistrySteps[] = {
    {journal::kKindRegDirUser, kRemoveRegistryUser | kRemoveRegistryKeys, "%k182"},
    {journal::kKindRegKeyUser, kRemoveRegistryUser, "%k183"},
    {journal::kKindRegDirMachine, kRemoveRegistryMachine | kRemoveRegistryKeys, "%k184"},
    {journal::kKindRegKeyMachine, kRemoveRegistryMachine, "%k185"},
};

// An empty journal list makes no job.
void AddIfMade(int priority, std::unique_ptr<jobs::T_Job> job) {
    if (job) jobs::AddJob("", priority, std::move(job));
}

}  // namespace

void ReplayJournal() {
    // A file that cannot be deleted is only logged, so that the rest of the
    // uninstall still runs.
    const std::string copies = journal::ReadJournal(journal::kKindCopy);
    AddIfMade(kPriorityFiles,
              MakeRemoveJob(ListedDescription("%k181", copies), copies, kFilesWeight, /*stopOnError=*/false));

    AddIfMade(kPriorityRegistry,
              jobs::MakeUnregisterServerJob("%k202", journal::ReadJournal(journal::kKindRegisterService)));

    for (const RegistryStep& step : kRegistrySteps) {
        const std::string items = journal::ReadJournal(step.kind);
        AddIfMade(kPriorityRegistry,
                  MakeRegistryRemoveJob(ListedDescription(step.description, items), items, step.selector));
    }

    jobs::AddUninstallRegistryJobs();
}

}  // namespace uninstall
