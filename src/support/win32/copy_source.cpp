#include "support/win32/copy_source.h"

#include "support/error_codes.h"
#include "support/win32/files.h"
#include "support/win32/last_error.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace support::win32 {
namespace {

bool Fail() {
    support::SetLastErrorFromSystemNow();
    return false;
}

bool WriteAll(HANDLE file, const char* data, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        if (!::WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr)) return false;
        data += written;
        size -= written;
    }
    return true;
}

}  // namespace

CopySource::CopySource(std::string path, std::vector<char>& buffer) : path_(std::move(path)), buffer_(buffer) {}

bool CopySource::Open() {
    if (file_) return true;
    file_ = FileHandle(::CreateFileW(support::win32::Wide(path_).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    return file_ || Fail();
}

std::optional<support::VersionTag> CopySource::ReadVersionTag() {
    if (!Open()) return std::nullopt;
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
        if (first) {
            buffered_ = got;
            wholeFileBuffered_ = atEnd;
        } else {
            wholeFileBuffered_ = false;
        }
        if (scanner.feed(buffer_.data(), got) || atEnd) break;
    }
    scanner.finish();
    return scanner.result();
}

bool CopySource::CopyTo(const std::string& destination, std::optional<std::uint32_t> destinationAttributes) {
    const std::wstring target = support::win32::Wide(destination);
    const DWORD attributes = destinationAttributes ? *destinationAttributes : ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & support::files::kWriteProtection) != 0) {
        support::SetLastErrorFromSystem(ERROR_ACCESS_DENIED);
        return false;
    }
    if (!Open()) return false;
    FileHandle out(
        ::CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out || !CopyBytes(out.Get())) return Fail();
    FILETIME written;
    if (!::GetFileTime(file_.Get(), nullptr, nullptr, &written) ||
        !::SetFileTime(out.Get(), nullptr, nullptr, &written)) {
        return Fail();
    }
    return true;
}

bool CopySource::CopyBytes(HANDLE destination) {
    std::uint64_t written = 0;
    auto wrote = [&](std::size_t size) {
        written += size;
        if (blockReport_) blockReport_(written);
    };
    if (wholeFileBuffered_) {
        if (!WriteAll(destination, buffer_.data(), buffered_)) return false;
        wrote(buffered_);
        return true;
    }
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(file_.Get(), start, nullptr, FILE_BEGIN)) return false;
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file_.Get(), buffer_.data(), static_cast<DWORD>(buffer_.size()), &got, nullptr)) return false;
        if (got == 0) return true;
        if (!WriteAll(destination, buffer_.data(), got)) return false;
        wrote(got);
    }
}

}  // namespace support::win32
