// File and directory operations of the support library. Paths are UTF-8
// texts with "\" or "/" as separators. Every operation that fails returns
// false and leaves the support library's last error (support/error_codes.h),
// so that LastErrorText() names the cause in the caller's protocol line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace support::files {

// Attribute bits as Windows keeps them.
inline constexpr std::uint32_t kAttributeReadOnly = 0x01;
inline constexpr std::uint32_t kAttributeHidden = 0x02;
inline constexpr std::uint32_t kAttributeDirectory = 0x10;
inline constexpr std::uint32_t kAttributeReparsePoint = 0x400;
// Windows refuses to replace a file with either of these ("access denied").
inline constexpr std::uint32_t kWriteProtection = kAttributeReadOnly | kAttributeHidden;

// 100-nanosecond intervals since 1601-01-01 UTC, as Windows keeps file times.
using FileTime = std::uint64_t;

enum class CopyMode {
    FailIfExists,
    Overwrite,
};

enum class DriveType {
    Unknown,
    NoRootDirectory,  // no volume is mounted at the path
    Removable,
    Fixed,
    Remote,
    CdRom,
    RamDisk,
};

const char* DriveTypeName(DriveType type);

struct DirectoryEntry {
    std::string name;
    std::uint32_t attributes = 0;
    std::uint64_t size = 0;
    FileTime lastWriteTime = 0;

    bool IsDirectory() const { return (attributes & kAttributeDirectory) != 0; }
    bool operator==(const DirectoryEntry&) const = default;
};

// Both are false, with the cause as last error, when the path cannot be
// examined.
bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);

// One level: the parent must exist.
bool MakeDirectory(const std::string& path);
// Creates every missing directory of the path; an existing directory is
// success, an existing file is not.
bool MakeDirectoryWithParents(const std::string& path);

bool RemoveFile(const std::string& path);
bool RemoveEmptyDirectory(const std::string& path);
// Removes the directory and everything in it, read-only entries included.
// Linked directories (junctions, symbolic links) inside are unlinked, not
// entered, so that nothing outside the tree is touched.
bool RemoveDirectoryTree(const std::string& path);

// Copies the bytes and the last-write time.
bool Copy(const std::string& source, const std::string& destination, CopyMode mode);

bool GetAttributes(const std::string& path, std::uint32_t& attributes);
bool SetAttributes(const std::string& path, std::uint32_t attributes);
// Makes a file writable and visible again, so that it can be replaced.
bool ClearReadOnlyAndHidden(const std::string& path);

bool GetLastWriteTime(const std::string& path, FileTime& time);
bool SetLastWriteTime(const std::string& path, FileTime time);
bool FileSize(const std::string& path, std::uint64_t& size);

// Bytes free for the calling user on the volume of `root` ("C:\").
bool FreeDiskSpace(const std::string& root, std::uint64_t& bytes);
DriveType DriveTypeOf(const std::string& root);

// The user's temporary directory, without a trailing "\" (unless it is a
// drive root).
bool TempDirectory(std::string& path);
bool CurrentDirectory(std::string& path);
bool ChangeCurrentDirectory(const std::string& path);
// The full path of the running program file.
bool OwnProgramPath(std::string& path);

bool ReadWholeFile(const std::string& path, std::string& bytes);
// Creates or replaces the file.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

// The entries of a directory in the file system's order, without "." and
// "..".
bool ListDirectory(const std::string& path, std::vector<DirectoryEntry>& entries);

// The bytes of all files below a directory; links to other folders are not
// entered, folders that cannot be listed count nothing.
std::uint64_t TreeSize(const std::string& path);

}  // namespace support::files
