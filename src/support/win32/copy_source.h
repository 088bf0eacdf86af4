// The source of one file copy, opened once and shared for reading only: its
// version tag is read from it, and the copy reads it again without opening
// it a second time (under Wine an opening costs as much as reading a small
// file). A file that fits the buffer is read from disk only once; a file
// whose tag is only wanted for the protocol can have it scanned from the
// bytes that the copy reads anyway.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/version_tag.h"
#include "support/win32/handles.h"

namespace support::win32 {

// Told the number of bytes written so far after each block of a copy, on
// the thread that runs the copy.
using CopiedBytesReport = std::function<void(std::uint64_t written)>;

class CopySource {
public:
    // The buffer is the caller's, so that a tree copy allocates it once.
    CopySource(std::string path, std::vector<char>& buffer);

    // The first tag that parses; none for a file without one, or that
    // cannot be read (the cause is then the last error).
    std::optional<support::VersionTag> ReadVersionTag();
    // The next copy also scans the bytes it reads for the tag; ScannedTag
    // gives it after a copy that succeeded.
    void ScanWhileCopying();
    const std::optional<support::VersionTag>& ScannedTag() const { return scanned_; }
    // Writes the file's bytes to the destination (created or replaced) and
    // gives it the file's last-write time. A read-only or hidden destination
    // is refused as access denied, as Windows does (Wine lets root replace
    // it); the cause of any failure is the last error. The destination's
    // attributes are passed when the caller has just listed them (0 for a
    // missing file); otherwise they are looked up here.
    bool CopyTo(const std::string& destination, std::optional<std::uint32_t> destinationAttributes = std::nullopt,
                const CopiedBytesReport& report = {});
    // As CopyTo for a destination that was missing when its folder was
    // listed: one that appeared since is left alone, and the copy fails
    // with ERROR_FILE_EXISTS. Made as a new file rather than replacing one,
    // it is also spared the early write to disk that the file system gives
    // a replaced file when it is closed.
    bool CopyToNewFile(const std::string& destination);

private:
    bool Open();
    bool CopyInto(const std::wstring& destination, DWORD creation, const CopiedBytesReport& report);
    bool CopyBytes(HANDLE destination, const CopiedBytesReport& report);
    // Scans the last bytes, if any, and keeps the tag found.
    void EndScan(const char* data, std::size_t size);

    std::string path_;
    std::vector<char>& buffer_;
    support::win32::FileHandle file_;
    std::size_t buffered_ = 0;  // bytes of the file's start in the buffer
    bool wholeFileBuffered_ = false;
    std::optional<support::VersionTagScanner> scanner_;
    std::optional<support::VersionTag> scanned_;
};

}  // namespace support::win32
