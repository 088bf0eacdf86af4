// One path's directory entry (attributes, size, last-write time) in a single
// system call, for callers that need all three of many files.
#pragma once

#include <string>

#include "support/win32/files.h"

namespace support::files {

// Fills the entry as a listing of the parent directory would (name: the
// path's last component); false, with the cause as last error, when the
// path cannot be examined.
bool ReadEntry(const std::string& path, DirectoryEntry& entry);

}  // namespace support::files
