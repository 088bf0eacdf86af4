// The one process-wide job list, held in descending priority order. A key
// ending in "%" is numbered (x-% becomes x-{1}, x-{2}, ...), so that a
// family of jobs can be withdrawn together.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "jobs/job.h"

namespace jobs {

// Adds a job under a key (empty: anonymous) and takes it; adding under an
// existing plain key replaces that entry. With no job, removes by key.
void AddJob(std::string_view key, int priority, std::unique_ptr<T_Job> job);
void RemoveJobs(std::string_view key);
int JobCount();
// Null for an index outside the list.
T_Job* JobAt(int index);
// The key of the entry at an index, for listings and tests.
std::string JobKeyAt(int index);
// Empties the list (tests, and a run that starts over).
void ClearJobs();

struct JobListings {
    std::string user;  // without hidden ("@") jobs, numbered without gaps
    std::string full;  // every described job with its position
};
JobListings BuildJobLists();
// Writes the full listing to the protocol ("List of Jobs:").
void LogJobList();

bool ProcessJobs(T_JobProgress& progress);
bool ProcessJobsSilently();

}  // namespace jobs
