/*
 * Reads one source file through a handle opened on first need and kept for later reads and copies.
 * ReadVersionTag scans from offset 0 through the caller's buffer and notes whether its first read
 * held the whole file. A later copy then writes those buffered bytes without reading the disk
 * again; otherwise it streams block by block from offset 0. ScanWhileCopying arms a scanner that
 * the copy feeds, and EndScan finishes it into scanned_.
 */
#include "support/win32/copy_source.h"

#include "support/error_codes.h"
#include "support/win32/files.h"
#include "support/win32/last_error.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace support::win32 {
namespace {

// Turns the system's current error into the support library's last error and returns false, so
// callers can end with return Fail().
bool Fail() {
    support::SetLastErrorFromSystemNow();
    return false;
}

bool WriteAll(HANDLE file, const char* data, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        // WriteFile may write fewer bytes than asked, so the loop goes on from what was written.
        if (!::WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr)) return false;
        data += written;
        size -= written;
    }
    return true;
}

bool Seek(HANDLE file, std::uint64_t offset) {
    LARGE_INTEGER position;
    position.QuadPart = static_cast<LONGLONG>(offset);
    return ::SetFilePointerEx(file, position, nullptr, FILE_BEGIN) != 0;
}

}  // namespace

CopySource::CopySource(std::string path, std::vector<char>& buffer) : path_(std::move(path)), buffer_(buffer) {}

bool CopySource::Open() {
    // An open handle is reused, so the tag read and every copy share one opening.
    if (file_) return true;
    file_ = FileHandle(::CreateFileW(support::win32::Wide(path_).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    return file_ || Fail();
}

std::optional<support::VersionTag> CopySource::ReadVersionTag() {
    if (!Open()) return std::nullopt;
    // From the start, also after a copy that failed half-way.
    if (!Seek(file_.Get(), 0)) {
        Fail();
        return std::nullopt;
    }
    support::VersionTagScanner scanner;
    for (bool first = true;; first = false) {
        DWORD got = 0;
        if (!::ReadFile(file_.Get(), buffer_.data(), static_cast<DWORD>(buffer_.size()), &got, nullptr)) {
            Fail();
            wholeFileBuffered_ = false;
            break;
        }
        // A disk file gives less than asked for only at its end.
        const bool atEnd = got < buffer_.size();
        // Example: a 64 KB buffer and a 3 KB file give got 3072 and atEnd true, so buffered_ is
        // 3072 and a copy reuses the buffer.
        if (first) {
            buffered_ = got;
            wholeFileBuffered_ = atEnd;
        } else {
            wholeFileBuffered_ = false;
        }
        // Stops once feed returns true or the file is exhausted.
        if (scanner.feed(buffer_.data(), got) || atEnd) break;
    }
    scanner.finish();
    return scanner.result();
}

void CopySource::ScanWhileCopying() { scanner_.emplace(); }

bool CopySource::CopyTo(const std::string& destination, std::optional<std::uint32_t> destinationAttributes,
                        const CopiedBytesReport& report) {
    const std::wstring target = support::win32::Wide(destination);
    // Attributes from the caller spare one query; 0, given for a missing file, passes the check
    // below.
    const DWORD attributes = destinationAttributes ? *destinationAttributes : ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & support::files::kWriteProtection) != 0) {
        support::SetLastErrorFromSystem(ERROR_ACCESS_DENIED);
        return false;
    }
    return CopyInto(target, CREATE_ALWAYS, report);
}

bool CopySource::CopyToNewFile(const std::string& destination) {
    // CREATE_NEW makes opening fail on an existing file, so no attributes need checking here.
    return CopyInto(support::win32::Wide(destination), CREATE_NEW, {});
}

bool CopySource::CopyInto(const std::wstring& destination, DWORD creation, const CopiedBytesReport& report) {
    if (!Open()) return false;
    FileHandle out(
        ::CreateFileW(destination.c_str(), GENERIC_WRITE, 0, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out || !CopyBytes(out.Get(), report)) return Fail();
    // Set on the handle that wrote the bytes: no second opening by name.
    FILETIME written;
    if (!::GetFileTime(file_.Get(), nullptr, nullptr, &written) ||
        !::SetFileTime(out.Get(), nullptr, nullptr, &written)) {
        return Fail();
    }
    return true;
}

bool CopySource::CopyBytes(HANDLE destination, const CopiedBytesReport& report) {
    // Every copy scans afresh: a retry does not go on from a failed one.
    if (scanner_) scanner_.emplace();
    // Cleared so that a failed copy leaves ScannedTag empty.
    scanned_.reset();
    // The buffer still holds the bytes ReadVersionTag read, so the source is not read again.
    if (wholeFileBuffered_) {
        if (!WriteAll(destination, buffer_.data(), buffered_)) return false;
        if (report) report(buffered_);
        EndScan(buffer_.data(), buffered_);
        return true;
    }
    LARGE_INTEGER size{};
    // Back to 0, since ReadVersionTag or a failed copy may have moved the read position.
    if (!Seek(file_.Get(), 0) || !::GetFileSizeEx(file_.Get(), &size)) return false;
    // A file larger than the buffer gets its whole size first, so that the
    // file system places it at once instead of growing it block by block.
    const auto expected = static_cast<std::uint64_t>(size.QuadPart);
    // Example: a 1 MB file and a 64 KB buffer: the destination is set to 1 MB, and then the write
    // position returns to 0.
    if (expected > buffer_.size() &&
        (!Seek(destination, expected) || !::SetEndOfFile(destination) || !Seek(destination, 0))) {
        return false;
    }
    std::uint64_t written = 0;
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file_.Get(), buffer_.data(), static_cast<DWORD>(buffer_.size()), &got, nullptr)) return false;
        if (got == 0) break;
        if (scanner_ && !scanner_->done()) scanner_->feed(buffer_.data(), got);
        if (!WriteAll(destination, buffer_.data(), got)) return false;
        written += got;
        if (report) report(written);
    }
    // A file that shrank meanwhile ends where its bytes ended.
    if (written < expected && !::SetEndOfFile(destination)) return false;
    // Every block was fed in the loop, so EndScan only finishes the scan.
    EndScan(nullptr, 0);
    return true;
}

void CopySource::EndScan(const char* data, std::size_t size) {
    if (!scanner_) return;
    if (size > 0 && !scanner_->done()) scanner_->feed(data, size);
    scanner_->finish();
    scanned_ = scanner_->result();
}

}  // namespace support::win32
