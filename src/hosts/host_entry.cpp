/*
 * Implements the host table's case-insensitive lookups and its capped append, and keeps the run's
 * single table as a function-local static that is created on the first call and shared by every
 * caller.
 */
#include "hosts/host_entry.h"

#include "support/path_text.h"

namespace hosts {

// Entries with an empty destination never match, so an entry without a copy never counts as a
// duplicate of another.
bool HostTable::HasDestination(const std::string& destination) const {
    for (const HostEntry& entry : entries_) {
        if (!entry.destination.empty() && support::path::EqualsNoCase(entry.destination, destination)) return true;
    }
    return false;
}

bool HostTable::HasHostDirectory(const std::string& directory) const {
    for (const HostEntry& entry : entries_) {
        if (!entry.hostDirectory.empty() && support::path::EqualsNoCase(entry.hostDirectory, directory)) return true;
    }
    return false;
}

bool HostTable::Add(HostEntry entry) {
    if (full()) return false;
    entries_.push_back(std::move(entry));
    return true;
}

HostTable& RunHostTable() {
    static HostTable table;
    return table;
}

}  // namespace hosts
