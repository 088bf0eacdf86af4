// The flag word of a copy job: what is copied, how the need for a copy is
// decided, and what the uninstall journal learns of it.
#pragma once

#include <cstdint>

namespace jobs {

using CopyFlags = std::uint32_t;

// The source is a directory: every file in it that matches the pattern is
// copied, recursively.
inline constexpr CopyFlags kCopyTree = 0x01;
// Copy only when the source's "$VER:" tag is not older than the destination's.
inline constexpr CopyFlags kCopyVersion = 0x02;
// Record every copied file in the journal.
inline constexpr CopyFlags kCopyRecord = 0x04;
// Leave an existing destination file alone.
inline constexpr CopyFlags kCopyNeverOverwrite = 0x08;
// Copy only when the source was written later than the destination; with
// kCopyVersion also the fallback for a source without a tag.
inline constexpr CopyFlags kCopyTime = 0x10;
// Record once: the first record clears kCopyRecord and kCopyRecordOnce for
// the rest of the job (a tree recorded as its root directory).
inline constexpr CopyFlags kCopyRecordOnce = 0x20;
// Replace existing files only; a missing destination is not created.
inline constexpr CopyFlags kCopyUpdateOnly = 0x40;
// Keep an undo record of a file before replacing it (when the run records
// undo data).
inline constexpr CopyFlags kCopyUndoRecord = 0x4000;

}  // namespace jobs
