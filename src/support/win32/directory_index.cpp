/*
 * Builds a sorted index over one directory listing so that names are found by binary search. List
 * fills entries_ from ListDirectory and fills keys_ with each name in UTF-16 plus its entry's
 * position, sorted by ordinal comparison that ignores case. Find searches with that same
 * comparison.
 */
#include "support/win32/directory_index.h"

#include <algorithm>

#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace support::files {
namespace {

// True when a comes before b in the order of file names that ignores case
// as the file system does.
bool NameBefore(const std::wstring& a, const std::wstring& b) {
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                  TRUE) == CSTR_LESS_THAN;
}

}  // namespace

bool DirectoryIndex::List(const std::string& directory) {
    // Cleared first, so a failed listing leaves keys_ empty and Find returns nullptr.
    keys_.clear();
    listed_ = ListDirectory(directory, entries_);
    if (!listed_) return false;
    keys_.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) keys_.push_back({win32::Wide(entries_[i].name), i});
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return NameBefore(a.name, b.name); });
    return true;
}

const DirectoryEntry* DirectoryIndex::Find(std::string_view name) const {
    const std::wstring wanted = win32::Wide(name);
    const auto found = std::lower_bound(keys_.begin(), keys_.end(), wanted,
                                        [](const Key& key, const std::wstring& n) { return NameBefore(key.name, n); });
    // lower_bound gives the first key not before wanted; it matches only if wanted is not before
    // it either, so "README" finds "readme".
    if (found == keys_.end() || NameBefore(wanted, found->name)) return nullptr;
    return &entries_[found->entry];
}

}  // namespace support::files
