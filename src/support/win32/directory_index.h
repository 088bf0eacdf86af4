// A directory listed once and looked up by name many times. A copy into a
// folder asks for every destination before it writes it; under Wine each
// such question about a missing file reads the whole folder again, so a
// tree copy lists each destination folder once and asks the index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/win32/files.h"

namespace support::files {

class DirectoryIndex {
public:
    // Lists the directory; false (and an index that knows nothing) when it
    // cannot be listed, with the cause as last error.
    bool List(const std::string& directory);
    bool IsListed() const { return listed_; }
    // The entry of that name, compared as Windows compares file names
    // (ordinal, ignoring case); none when the directory holds no such entry.
    const DirectoryEntry* Find(std::string_view name) const;

private:
    struct Key {
        std::wstring name;
        std::size_t entry;
    };

    bool listed_ = false;
    std::vector<DirectoryEntry> entries_;
    std::vector<Key> keys_;  // sorted by name
};

}  // namespace support::files
