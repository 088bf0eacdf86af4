// What the copy decision learns of a file on disk.
#pragma once

#include <string>

#include "jobs/copy_decision.h"
#include "support/win32/files.h"

namespace jobs::win32 {

// Local time, rounded to whole seconds.
LocalFileTime ToLocalFileTime(support::files::FileTime time);

// The state of an entry already listed, without its tag.
CopyFileState CopyFileStateOf(const support::files::DirectoryEntry& entry);
// The same with the tag read from the entry's file at `path` when asked for.
CopyFileState CopyFileStateOf(const support::files::DirectoryEntry& entry, const std::string& path, bool withTag);
// The state of a path, with its tag when asked for; a path that cannot be
// examined counts as missing.
CopyFileState ReadCopyFileState(const std::string& path, bool withTag);

}  // namespace jobs::win32
