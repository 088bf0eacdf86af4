/*
 * Reads the version tag of a file on disk by opening it for reading and feeding its bytes, through
 * a reader callback, into the shared stream parser; ReadVersionTag keeps just the version triple.
 * A failed open or read sets the last error from the system, and a failed read ends the stream
 * with 0 bytes.
 */
#include "jobs/win32/version_tag_file.h"

#include "support/win32/handles.h"
#include "support/win32/last_error.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace jobs::win32 {

std::optional<support::VersionTriple> ReadVersionTag(const std::string& path) {
    const std::optional<support::VersionTag> tag = ReadVersionTagWithText(path);
    // Any failure of the full read, an unopened file included, gives no version.
    if (!tag) return std::nullopt;
    return tag->version;
}

std::optional<support::VersionTag> ReadVersionTagWithText(const std::string& path) {
    // Others may read the file meanwhile, nobody may change it.
    support::win32::FileHandle file(::CreateFileW(support::win32::Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                  nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) {
        support::SetLastErrorFromSystemNow();
        return std::nullopt;
    }
    return support::ReadVersionTagFromStream([&file](char* buffer, std::size_t capacity) -> std::size_t {
        DWORD got = 0;
        if (!::ReadFile(file.Get(), buffer, static_cast<DWORD>(capacity), &got, nullptr)) {
            support::SetLastErrorFromSystemNow();
            return 0;
        }
        return got;
    });
}

}  // namespace jobs::win32
