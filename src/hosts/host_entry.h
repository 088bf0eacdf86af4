// One offered plug-in: a host installation and the plug-in file that goes
// into it. The host table keeps them in the order they were found.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "hosts/host_kind.h"

namespace hosts {

struct HostEntry {
    HostKind kind = HostKind::Premiere;
    std::string label;        // the check box text on the plug-in page
    std::string jobText;      // the copy job's description, may hold %k variables
    std::string source;       // the plug-in in the setup's source tree
    std::string destination;  // the plug-in inside the host; empty: no copy
    std::string hostDirectory;
    std::string installDirectory;  // Avid Studio: the host's installation directory
    bool offered = false;
    bool selected = false;
};

// The run's host table: at most 255 entries, in the order of creation.
inline constexpr std::size_t kHostTableSize = 255;

class HostTable {
public:
    std::size_t count() const { return entries_.size(); }
    bool full() const { return entries_.size() >= kHostTableSize; }
    HostEntry& at(std::size_t index) { return entries_[index]; }
    const HostEntry& at(std::size_t index) const { return entries_[index]; }
    const std::vector<HostEntry>& entries() const { return entries_; }

    // Equal destinations, or a host directory, compared without regard to case.
    bool HasDestination(const std::string& destination) const;
    bool HasHostDirectory(const std::string& directory) const;

    // Keeps the entry unless the table is full.
    bool Add(HostEntry entry);
    void Clear() { entries_.clear(); }

private:
    std::vector<HostEntry> entries_;
};

// The one table of the run; filled by the first scan, released at the end.
HostTable& RunHostTable();

}  // namespace hosts
