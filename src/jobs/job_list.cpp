/*
 * Holds the single process-wide job list, kept in descending priority, and walks it front to back
 * to list and run the jobs. A plain key replaces its earlier entry, while a key with "%" takes a
 * new number from a shared counter on each add. ClearJobs empties the list and restarts that
 * counter.
 */
#include "jobs/job_list.h"

#include <list>

#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "support/format.h"
#include "support/wildcard.h"

namespace jobs {
namespace {

struct Entry {
    std::string key;
    std::unique_ptr<T_Job> job;
    int priority;
};

std::list<Entry>& Entries() {
    static std::list<Entry> entries;
    return entries;
}

// Shared by all numbered keys: adding "a-%" then "b-%" gives "a-{1}" and "b-{2}".
int gKeyCounter = 0;

// The numbered form of a key with "%": the "%" and what follows become
// "{<counter>}".
std::string NumberedKey(std::string_view key) {
    const std::size_t percent = key.find('%');
    return support::Format("%s{%d}", key.substr(0, percent), ++gKeyCounter);
}

std::list<Entry>::iterator FindKey(std::string_view key) {
    auto& entries = Entries();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->key == key) return it;
    }
    return entries.end();
}

}  // namespace

void AddJob(std::string_view key, int priority, std::unique_ptr<T_Job> job) {
    if (!job) {
        RemoveJobs(key);
        return;
    }
    std::string entryKey;
    if (key.find('%') != std::string_view::npos) {
        entryKey = NumberedKey(key);
    } else {
        entryKey = std::string(key);
        // Anonymous entries are never replaced, so any number of them can coexist.
        if (!entryKey.empty()) {
            const auto existing = FindKey(entryKey);
            if (existing != Entries().end()) Entries().erase(existing);
        }
    }
    auto& entries = Entries();
    auto position = entries.begin();
    while (position != entries.end() && position->priority >= priority) ++position;
    entries.insert(position, Entry{std::move(entryKey), std::move(job), priority});
}

void RemoveJobs(std::string_view key) {
    const std::size_t percent = key.find('%');
    if (percent == std::string_view::npos) {
        // Anonymous entries cannot be removed by key.
        if (key.empty()) return;
        const auto existing = FindKey(key);
        if (existing != Entries().end()) Entries().erase(existing);
        return;
    }
    // Builds a pattern for the numbered keys that NumberedKey makes from this prefix: "x-%"
    // becomes "x-{[0-9]*}".
    const std::string pattern = std::string(key.substr(0, percent)) + "{[0-9]*}";
    Entries().remove_if([&](const Entry& entry) { return support::matchWildcard(pattern, entry.key); });
}

int JobCount() { return static_cast<int>(Entries().size()); }

T_Job* JobAt(int index) {
    if (index < 0 || index >= JobCount()) return nullptr;
    auto it = Entries().begin();
    std::advance(it, index);
    return it->job.get();
}

std::string JobKeyAt(int index) {
    // An index outside the list yields an empty string, the same as an anonymous entry's key.
    if (index < 0 || index >= JobCount()) return {};
    auto it = Entries().begin();
    std::advance(it, index);
    return it->key;
}

void ClearJobs() {
    Entries().clear();
    gKeyCounter = 0;
}

JobListings BuildJobLists() {
    JobListings listings;
    if (run_state::IsDryRun()) {
        listings.user = "###### DRY ######\n";
        listings.full = listings.user;
    }
    int listed = 0;
    int index = 0;
    for (const Entry& entry : Entries()) {
        // index counts every entry, also undescribed ones skipped below, so the full listing keeps
        // list positions: descriptions "A", "", "@B", "C" give full 1, 3, 4 and user 1) A, 2) C.
        ++index;
        const std::string description = entry.job->Describe();
        if (description.empty()) continue;
        if (description[0] != '@') listings.user += support::Format("%d) %s\n", ++listed, description);
        listings.full += support::Format("%d) %s\n", index, description);
    }
    return listings;
}

void LogJobList() { run_state::LogInfo(nullptr, "List of Jobs:\n%s\n", BuildJobLists().full); }

bool ProcessJobs(T_JobProgress& progress) {
    const int count = JobCount();
    run_state::LogInfo(nullptr, "Begin processing #%d jobs\n", count);
    int total = 0;
    // A first pass sums the weights so that each BeginJob call knows the total.
    for (const Entry& entry : Entries()) total += entry.job->Weight();

    int done = 0;
    int position = 0;
    for (const Entry& entry : Entries()) {
        ++position;
        T_Job& job = *entry.job;
        const int weight = job.Weight();
        progress.BeginJob(done, total, weight);
        run_state::LogInfo(nullptr, "Job %d): %s\n", position, job.Describe());
        // done is advanced before Execute, so the next BeginJob starts after this job's weight.
        done += weight;
        if (!job.Execute(progress)) {
            run_state::LogError("", "jobs abort\n");
            return false;
        }
        // Abort is checked only after a job returns, so it stops the run between jobs and the
        // remaining jobs are not executed.
        if (progress.IsAborted()) {
            run_state::LogWarn("", "User abort - jobs\n");
            return false;
        }
    }
    run_state::LogInfo(nullptr, "End processing jobs\n");
    return true;
}

bool ProcessJobsSilently() {
    T_SilentProgress progress;
    return ProcessJobs(progress);
}

}  // namespace jobs
