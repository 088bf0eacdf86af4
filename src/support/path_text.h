// Pure text operations on Windows paths; nothing here touches the file
// system. Both "\" and "/" separate components; "X:" names a drive and
// "\\server\share" a network root.
#pragma once

#include <string>
#include <string_view>

namespace support::path {

// Joins with a "\" unless the left side is empty or already ends in a
// separator; a right side holding ':' is a full path and replaces the left.
std::string Join(std::string_view left, std::string_view right);

// The last component: "C:\dir\setup.exe" -> "setup.exe".
std::string_view FilePart(std::string_view path);

// All but the last component, without the separator between them; a root
// keeps its own: "C:\dir\setup.exe" -> "C:\dir", "C:\setup.exe" -> "C:\".
std::string_view PathPart(std::string_view path);

// "X:\" for a path on drive X (whatever separator it used), else empty.
std::string DriveRoot(std::string_view path);

// Drops the last "." of the last component and what follows it.
std::string_view RemoveExtension(std::string_view path);

// Equal but for the case of ASCII letters.
bool EqualsNoCase(std::string_view left, std::string_view right);

// Goes up one level ("C:\a\b\" -> "C:\a"); false, leaving the path as it
// is, when it names a root or nothing.
bool CutLastComponent(std::string& path);

}  // namespace support::path
