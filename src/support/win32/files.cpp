/*
 * Implements the support library's file operations over the wide-character Windows calls, turning
 * UTF-8 paths into UTF-16 with Wide and system texts back with Narrow. Failures go through Fail,
 * which copies the system error into the support library's last error and returns false, so most
 * functions end in a single || Fail(). ListDirectory underlies the tree walks RemoveDirectoryTree
 * and TreeSize, which reuse the listed attributes instead of querying each child.
 */
#include "support/win32/files.h"

#include <algorithm>

#include "support/diagnostics.h"
#include "support/error_codes.h"
#include "support/path_text.h"
#include "support/win32/handles.h"
#include "support/win32/last_error.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace support::files {
namespace {

using win32::FileHandle;
using win32::FindHandle;
using win32::Narrow;
using win32::Wide;

// The header's constants are compared directly with system attribute words, so they must equal the
// Windows values.
static_assert(kAttributeReadOnly == FILE_ATTRIBUTE_READONLY);
static_assert(kAttributeHidden == FILE_ATTRIBUTE_HIDDEN);
static_assert(kAttributeDirectory == FILE_ATTRIBUTE_DIRECTORY);
static_assert(kAttributeReparsePoint == FILE_ATTRIBUTE_REPARSE_POINT);

// Always returns false, so that a failing call reads `return ... || Fail()`.
bool Fail() {
    SetLastErrorFromSystemNow();
    return false;
}

bool Fail(std::uint32_t systemNumber) {
    SetLastErrorFromSystem(systemNumber);
    return false;
}

// FILETIME splits the 64-bit count into two 32-bit words; the high word goes above bit 32.
FileTime FromFiletime(const FILETIME& time) {
    return (static_cast<FileTime>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME ToFiletime(FileTime time) {
    // Aggregate order is low word then high word; each cast keeps the lower 32 bits.
    return FILETIME{static_cast<DWORD>(time), static_cast<DWORD>(time >> 32)};
}

// Asks without leaving a last error: for the checks that decide what to do.
bool IsExistingDirectory(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool AttributeData(const std::string& path, WIN32_FILE_ATTRIBUTE_DATA& data) {
    return ::GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data) || Fail();
}

// For the calls that return the length of the text they wrote, or the size
// they need (terminator included) when the buffer is too small.
template <typename Get>
bool ReadSystemText(Get get, std::string& text) {
    // Example: for a 300-character text, the first call with 261 returns 301 (terminator
    // included), the buffer grows to 301, and the second call returns 300, below the size, which
    // ends the loop.
    std::wstring buffer(MAX_PATH + 1, L'\0');
    for (;;) {
        const DWORD length = get(buffer.data(), static_cast<DWORD>(buffer.size()));
        // Zero is the calls' failure signal, and the system error is then kept.
        if (length == 0) return Fail();
        if (length < buffer.size()) {
            buffer.resize(length);
            text = Narrow(buffer);
            return true;
        }
        buffer.resize(length);
    }
}

bool IsDotEntry(const wchar_t* name) { return std::wstring_view(name) == L"." || std::wstring_view(name) == L".."; }

}  // namespace

const char* DriveTypeName(DriveType type) {
    switch (type) {
        case DriveType::Unknown: return "unknown";
        case DriveType::NoRootDirectory: return "no root directory";
        case DriveType::Removable: return "removable";
        case DriveType::Fixed: return "fixed";
        case DriveType::Remote: return "remote";
        case DriveType::CdRom: return "cd-rom";
        case DriveType::RamDisk: return "ram disk";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

bool Exists(const std::string& path) {
    // A missing path fails too, leaving the system error as last error.
    return ::GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES || Fail();
}

bool IsDirectory(const std::string& path) {
    std::uint32_t attributes = 0;
    // Unreadable attributes give false just as a file does, but with a last error set.
    return GetAttributes(path, attributes) && (attributes & kAttributeDirectory) != 0;
}

bool MakeDirectory(const std::string& path) { return ::CreateDirectoryW(Wide(path).c_str(), nullptr) || Fail(); }

bool MakeDirectoryWithParents(const std::string& path) {
    const std::wstring wide = Wide(path);
    // An existing directory is success without touching it; otherwise one creation is tried before
    // climbing to the parent.
    if (IsExistingDirectory(wide) || ::CreateDirectoryW(wide.c_str(), nullptr)) return true;
    std::uint32_t error = SystemErrorNow();
    // Only a missing parent leads to recursion; other errors go straight to the final check.
    if (error == ERROR_PATH_NOT_FOUND) {
        std::string parent = path;
        // A path with no parent left fails with the original error instead of recursing without
        // end.
        if (!path::CutLastComponent(parent) || parent.empty()) return Fail(error);
        if (!MakeDirectoryWithParents(parent)) return false;
        if (::CreateDirectoryW(wide.c_str(), nullptr)) return true;
        error = SystemErrorNow();
    }
    // Someone else may have made it in the meantime.
    return (error == ERROR_ALREADY_EXISTS && IsExistingDirectory(wide)) || Fail(error);
}

bool RemoveFile(const std::string& path) { return ::DeleteFileW(Wide(path).c_str()) || Fail(); }

bool RemoveEmptyDirectory(const std::string& path) { return ::RemoveDirectoryW(Wide(path).c_str()) || Fail(); }

bool RemoveDirectoryTree(const std::string& path) {
    std::vector<DirectoryEntry> entries;
    if (!ListDirectory(path, entries)) return false;
    for (const DirectoryEntry& entry : entries) {
        const std::string child = path::Join(path, entry.name);
        // The listing gave the attributes: no second question per entry.
        if ((entry.attributes & kAttributeReadOnly) != 0 &&
            !SetAttributes(child, entry.attributes & ~kWriteProtection)) {
            return false;
        }
        bool removed;
        if (!entry.IsDirectory()) {
            removed = RemoveFile(child);
        } else if ((entry.attributes & kAttributeReparsePoint) != 0) {
            removed = RemoveEmptyDirectory(child);
            if (removed) SupportDiagnostic("RemoveDirectoryTree: %#s is a link; unlinked, not entered\n", child);
        } else {
            removed = RemoveDirectoryTree(child);
        }
        if (!removed) return false;
    }
    // The directory goes last, after everything in it; any failure stops the walk and leaves the
    // rest in place.
    return RemoveEmptyDirectory(path);
}

std::uint64_t TreeSize(const std::string& path) {
    std::vector<DirectoryEntry> entries;
    // A folder that cannot be listed counts as 0 bytes, so the total never fails, though it may be
    // short.
    if (!ListDirectory(path, entries)) return 0;
    std::uint64_t bytes = 0;
    for (const DirectoryEntry& entry : entries) {
        if (!entry.IsDirectory()) {
            bytes += entry.size;
        } else if ((entry.attributes & kAttributeReparsePoint) == 0) {
            bytes += TreeSize(path::Join(path, entry.name));
        }
    }
    return bytes;
}

bool Copy(const std::string& source, const std::string& destination, CopyMode mode) {
    const std::wstring target = Wide(destination);
    // Windows refuses to replace a read-only or hidden file ("access
    // denied"); Wine replaces a hidden one, and a read-only one too when run
    // by root. Asking first makes write protection the same everywhere.
    if (mode == CopyMode::Overwrite) {
        const DWORD attributes = ::GetFileAttributesW(target.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kWriteProtection) != 0) {
            return Fail(ERROR_ACCESS_DENIED);
        }
    }
    // With FailIfExists the system refuses an existing destination; CopyFileW also carries over
    // the last-write time.
    return ::CopyFileW(Wide(source).c_str(), target.c_str(), mode == CopyMode::FailIfExists) || Fail();
}

bool GetAttributes(const std::string& path, std::uint32_t& attributes) {
    const DWORD value = ::GetFileAttributesW(Wide(path).c_str());
    if (value == INVALID_FILE_ATTRIBUTES) return Fail();
    attributes = value;
    return true;
}

bool SetAttributes(const std::string& path, std::uint32_t attributes) {
    // No attribute at all must be said as "normal".
    const DWORD value = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
    return ::SetFileAttributesW(Wide(path).c_str(), value) || Fail();
}

bool ClearReadOnlyAndHidden(const std::string& path) {
    std::uint32_t attributes = 0;
    // Only the read-only and hidden bits are removed; others, such as archive, are kept.
    return GetAttributes(path, attributes) &&
           SetAttributes(path, attributes & ~kWriteProtection);
}

bool GetLastWriteTime(const std::string& path, FileTime& time) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!AttributeData(path, data)) return false;
    time = FromFiletime(data.ftLastWriteTime);
    return true;
}

bool SetLastWriteTime(const std::string& path, FileTime time) {
    // Backup semantics let directories be opened too.
    FileHandle file(::CreateFileW(Wide(path).c_str(), FILE_WRITE_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    // The handle asks only to write attributes and shares everything, so a file others hold open
    // can still get its time.
    if (!file) return Fail();
    const FILETIME written = ToFiletime(time);
    return ::SetFileTime(file.Get(), nullptr, nullptr, &written) || Fail();
}

bool FileSize(const std::string& path, std::uint64_t& size) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!AttributeData(path, data)) return false;
    size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return true;
}

bool FreeDiskSpace(const std::string& root, std::uint64_t& bytes) {
    ULARGE_INTEGER available;
    // Only the bytes available to the calling user are asked for; total and total-free are not.
    if (!::GetDiskFreeSpaceExW(Wide(root).c_str(), &available, nullptr, nullptr)) return Fail();
    bytes = available.QuadPart;
    return true;
}

DriveType DriveTypeOf(const std::string& root) {
    switch (::GetDriveTypeW(Wide(root).c_str())) {
        case DRIVE_NO_ROOT_DIR: return DriveType::NoRootDirectory;
        case DRIVE_REMOVABLE: return DriveType::Removable;
        case DRIVE_FIXED: return DriveType::Fixed;
        case DRIVE_REMOTE: return DriveType::Remote;
        case DRIVE_CDROM: return DriveType::CdRom;
        case DRIVE_RAMDISK: return DriveType::RamDisk;
        // Any other value, DRIVE_UNKNOWN included, maps to Unknown.
        default: return DriveType::Unknown;
    }
}

bool TempDirectory(std::string& path) {
    if (!ReadSystemText([](wchar_t* buffer, DWORD size) { return ::GetTempPathW(size, buffer); }, path)) return false;
    // The call ends the path in "\"; a drive root ("C:\") keeps it.
    if (path.size() > 3 && path.back() == '\\') path.pop_back();
    return true;
}

bool CurrentDirectory(std::string& path) {
    return ReadSystemText([](wchar_t* buffer, DWORD size) { return ::GetCurrentDirectoryW(size, buffer); }, path);
}

bool ChangeCurrentDirectory(const std::string& path) {
    return ::SetCurrentDirectoryW(Wide(path).c_str()) || Fail();
}

bool OwnProgramPath(std::string& path) {
    // The call cuts the path to the buffer and says so only by filling it.
    std::wstring buffer(MAX_PATH + 1, L'\0');
    for (;;) {
        // Unlike the calls of ReadSystemText, this one returns the buffer size when it cut the
        // path, so the buffer doubles (261, then 522) until a length below the size shows that the
        // whole path fit.
        const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return Fail();
        if (length < buffer.size()) {
            buffer.resize(length);
            path = Narrow(buffer);
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    // Cleared first so that a failure never leaves old contents in bytes.
    bytes.clear();
    // Others may keep the file open for writing (the protocol is read while
    // it is being written).
    FileHandle file(::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!file || !::GetFileSizeEx(file.Get(), &size)) return Fail();
    // The size only reserves memory; reading goes on until a read returns 0 bytes, so a file still
    // growing is read past that size.
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    constexpr DWORD kChunk = 64 * 1024;
    for (;;) {
        const std::size_t had = bytes.size();
        // Each round grows the text by 64 KB, reads into the new tail and shrinks back to what was
        // read.
        bytes.resize(had + kChunk);
        DWORD got = 0;
        if (!::ReadFile(file.Get(), bytes.data() + had, kChunk, &got, nullptr)) {
            Fail();
            bytes.clear();
            return false;
        }
        bytes.resize(had + got);
        // A read of 0 bytes marks the end of the file.
        if (got == 0) return true;
    }
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    FileHandle file(::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return Fail();
    while (!bytes.empty()) {
        // Writes at most 1 MB per call and advances by the count actually written, so a partial
        // write is continued.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(file.Get(), bytes.data(), chunk, &written, nullptr)) return Fail();
        bytes.remove_prefix(written);
    }
    return true;
}

bool ListDirectory(const std::string& path, std::vector<DirectoryEntry>& entries) {
    entries.clear();
    WIN32_FIND_DATAW data;
    // The pattern path\* matches every entry of the directory.
    FindHandle find(::FindFirstFileW(Wide(path::Join(path, "*")).c_str(), &data));
    if (!find) {
        // No match at all is an empty directory (a drive root has no "." entry).
        const std::uint32_t error = SystemErrorNow();
        // Example: an empty drive root gives ERROR_FILE_NOT_FOUND, which counts as success because
        // the path is a directory; the same error for a missing path becomes the failure.
        return (error == ERROR_FILE_NOT_FOUND && IsExistingDirectory(Wide(path))) || Fail(error);
    }
    do {
        if (IsDotEntry(data.cFileName)) continue;
        entries.push_back({Narrow(data.cFileName), data.dwFileAttributes,
                           (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
                           FromFiletime(data.ftLastWriteTime)});
    } while (::FindNextFileW(find.Get(), &data));
    // The loop ends when FindNextFileW fails; only ERROR_NO_MORE_FILES means the listing is
    // complete, and any other error discards the partial list.
    const std::uint32_t error = SystemErrorNow();
    if (error == ERROR_NO_MORE_FILES) return true;
    entries.clear();
    return Fail(error);
}

}  // namespace support::files
