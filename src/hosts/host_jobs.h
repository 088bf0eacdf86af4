// Turning the selected entries of the host table into jobs, and taking
// them back out of the job list again.
#pragma once

#include "hosts/host_entry.h"
#include "hosts/host_environment.h"

namespace hosts {

// For every selected entry: the plug-in's copy (keyed by its destination,
// priority 50) and its kind's extra jobs.
void createHostJobs(HostEnvironment& env, const HostTable& table);
// For every entry, selected or not: its kind's keys and its destination.
void removeHostJobs(const HostTable& table);

}  // namespace hosts
