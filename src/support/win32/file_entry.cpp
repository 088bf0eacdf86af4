/*
 * Fills one DirectoryEntry from a single GetFileAttributesExW call, joining the split 32-bit
 * halves of size and time into 64-bit values.
 */
#include "support/win32/file_entry.h"

#include "support/path_text.h"
#include "support/win32/last_error.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace support::files {

bool ReadEntry(const std::string& path, DirectoryEntry& entry) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(win32::Wide(path).c_str(), GetFileExInfoStandard, &data)) {
        SetLastErrorFromSystemNow();
        return false;
    }
    // The name is the path's last component, matching what ListDirectory would store.
    entry.name = std::string(path::FilePart(path));
    entry.attributes = data.dwFileAttributes;
    entry.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    entry.lastWriteTime =
        (static_cast<FileTime>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    return true;
}

}  // namespace support::files
