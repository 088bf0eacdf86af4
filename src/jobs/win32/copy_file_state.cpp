/*
 * Builds the file state that the copy decision compares: existence, size, last write time in local
 * whole seconds and, when asked for, the version tag. ReadCopyFileState looks up the entry and
 * passes it to CopyFileStateOf, which fills in size and time and then adds the tag.
 */
#include "jobs/win32/copy_file_state.h"

#include "support/win32/file_entry.h"
#include "support/win32/version_tag_file.h"
#include "support/win32/windows_api.h"

namespace jobs::win32 {
namespace {

constexpr support::files::FileTime kTicksPerSecond = 10'000'000;

}  // namespace

LocalFileTime ToLocalFileTime(support::files::FileTime time) {
    // Rounds to the nearest second in 100 ns ticks: 15,000,000 ticks (1.5 s) plus 5,000,000,
    // divided by 10,000,000 gives 2, so 20,000,000.
    const support::files::FileTime rounded = (time + kTicksPerSecond / 2) / kTicksPerSecond * kTicksPerSecond;
    const FILETIME utc{static_cast<DWORD>(rounded), static_cast<DWORD>(rounded >> 32)};
    FILETIME local;
    SYSTEMTIME parts;
    // If either conversion fails, the result is a default-constructed time.
    if (!::FileTimeToLocalFileTime(&utc, &local) || !::FileTimeToSystemTime(&local, &parts)) return {};
    return {parts.wYear, parts.wMonth, parts.wDay, parts.wHour, parts.wMinute, parts.wSecond};
}

CopyFileState CopyFileStateOf(const support::files::DirectoryEntry& entry) {
    CopyFileState state;
    state.exists = true;
    state.size = entry.size;
    state.time = ToLocalFileTime(entry.lastWriteTime);
    return state;
}

CopyFileState CopyFileStateOf(const support::files::DirectoryEntry& entry, const std::string& path, bool withTag) {
    CopyFileState state = CopyFileStateOf(entry);
    if (withTag) state.tag = support::win32::ReadVersionTagWithText(path);
    return state;
}

CopyFileState ReadCopyFileState(const std::string& path, bool withTag) {
    support::files::DirectoryEntry entry;
    if (!support::files::ReadEntry(path, entry)) return {};
    return CopyFileStateOf(entry, path, withTag);
}

}  // namespace jobs::win32
