/*
 * Puts the setup's shortcut jobs on the job list or takes them off. Each shortcut definition
 * becomes a call job, under the definition's name and the shared shortcut priority, that runs
 * MakeShortcut with the definition's link and target. The app shortcuts follow the caller's two
 * choices and are added or removed by name. The extra shortcut is added only when its name
 * variable has a text, in the places its attribute letters give.
 */
#include "jobs/win32/shortcut_jobs.h"

#include <memory>

#include "jobs/call_job.h"
#include "jobs/job_list.h"
#include "jobs/shortcut_jobs_table.h"
#include "jobs/win32/shortcut.h"
#include "run_state/variables.h"

namespace jobs {
namespace {

constexpr int kShortcutJobWeight = 1;

void AddShortcutJob(const ShortcutJobDefinition& job) {
    // Not skipped in a dry run: the shortcut maker writes its own dry-run line.
    AddJob(job.name, kShortcutJobPriority,
           std::make_unique<T_CallJob>(
               job.description, job.name,
               T_CallJob::Function([job] {
                   return MakeShortcut(job.linkName, job.linkFolder, job.targetFile, job.targetFolder);
               }),
               kShortcutJobWeight, false));
}

void ChooseShortcutJob(const ShortcutJobDefinition& job, bool chosen) {
    if (chosen) {
        AddShortcutJob(job);
    } else {
        RemoveJobs(job.name);
    }
}

}  // namespace

void AddAppShortcutJobs(bool startMenu, bool desktop) {
    ChooseShortcutJob(kStartMenuAppItem, startMenu);
    ChooseShortcutJob(kDesktopAppItem, desktop);
}

void AddExtraShortcutJobs() {
    if (run_state::GetVariableText(run_state::kVarShortcutViewName1).empty()) return;
    const ShortcutPlaces places = ShortcutPlacesFromLetters(run_state::GetVariableText(run_state::kVarShortcutAttr1));
    if (places.startMenu) AddShortcutJob(kStartMenuExtraItem);
    if (places.desktop) AddShortcutJob(kDesktopExtraItem);
}

}  // namespace jobs
