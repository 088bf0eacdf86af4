/*
 * Implements the path helpers with index arithmetic over string_views, so most results view the
 * caller's text and are valid only while it is. RootLength and FileStart split a path into a root
 * that is never trimmed and a last component. PathPart, CutLastComponent and
 * WithoutTrailingSeparators combine them so that trimming never eats into a root.
 */
#include "support/path_text.h"

namespace support::path {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool HasDrive(std::string_view path) { return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':'; }

// Length of the root that no component may be cut from: "X:\", "X:", "\",
// or "\\server\share\".
std::size_t RootLength(std::string_view path) {
    if (HasDrive(path)) return path.size() > 2 && IsSeparator(path[2]) ? 3 : 2;
    if (path.empty() || !IsSeparator(path[0])) return 0;
    if (path.size() < 2 || !IsSeparator(path[1])) return 1;
    // For \\srv\share\dir the loop steps over "srv\" and "share\" and gives 12; a shorter network
    // path ends its root at the text's end.
    std::size_t i = 2;
    for (int part = 0; part < 2; ++part) {
        while (i < path.size() && !IsSeparator(path[i])) ++i;
        if (i < path.size()) ++i;
    }
    return i;
}

// Where the last component begins.
std::size_t FileStart(std::string_view path) {
    std::size_t start = path.size();
    while (start > 0 && !IsSeparator(path[start - 1])) --start;
    if (start == 0 && HasDrive(path)) start = 2;  // "C:file"
    return start;
}

std::string_view WithoutTrailingSeparators(std::string_view path) {
    const std::size_t root = RootLength(path);
    std::size_t end = path.size();
    while (end > root && IsSeparator(path[end - 1])) --end;
    return path.substr(0, end);
}

}  // namespace

std::string Join(std::string_view left, std::string_view right) {
    if (right.find(':') != std::string_view::npos) return std::string(right);
    std::string joined(left);
    if (!joined.empty() && !IsSeparator(joined.back())) joined += '\\';
    joined += right;
    return joined;
}

std::string_view FilePart(std::string_view path) { return path.substr(FileStart(path)); }

std::string_view PathPart(std::string_view path) {
    return WithoutTrailingSeparators(path.substr(0, FileStart(path)));
}

std::string DriveRoot(std::string_view path) {
    if (!HasDrive(path)) return {};
    return std::string{path[0], ':', '\\'};
}

std::string_view RemoveExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // A dot before the last component belongs to a directory, so a.b\c is returned whole.
    if (dot == std::string_view::npos || dot < FileStart(path)) return path;
    return path.substr(0, dot);
}

bool EqualsNoCase(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (AsciiLower(left[i]) != AsciiLower(right[i])) return false;
    }
    return true;
}

bool CutLastComponent(std::string& path) {
    const std::string_view trimmed = WithoutTrailingSeparators(path);
    if (trimmed.size() <= RootLength(trimmed)) return false;
    // PathPart views the trimmed text, which starts where path does, so its length is the prefix
    // to keep.
    path.resize(PathPart(trimmed).size());
    return true;
}

}  // namespace support::path
