// Path texts as the host detectors read them: components counted from the
// end, the file name of a relative source path, and the check of registry
// data before it is used as a path.
#pragma once

#include <string>
#include <string_view>

namespace hosts {

// The k-th component counted from the end (1 = the last); empty
// components do not count. Empty when the path has fewer.
std::string_view ComponentFromEnd(std::string_view path, int k);

// The part after the last "\", "/" or ":".
std::string_view FileNamePart(std::string_view path);

bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// The leading decimal number of a text (0 when it starts otherwise).
int LeadingNumber(std::string_view text);

// Why a text from the registry cannot serve as a path; null when it can.
// Only absolute paths ("X:\..." or "\\server\share...") are taken: a
// relative one would resolve against the package folder at install time
// and against another folder at uninstall. A ";" would split the path
// where jobs take lists, and a "%" would be read as a variable.
const char* RegistryPathFault(std::string_view value);

// Writes "    skip - ..." with the fault and returns false when the value
// cannot serve as a path.
bool CheckRegistryPath(std::string_view value);

}  // namespace hosts
