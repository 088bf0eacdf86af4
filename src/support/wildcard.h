// The program's one wildcard matcher: file patterns of copy and removal jobs,
// directory searches, numbered job keys and registry path patterns.
// '*' and '?', bracketed sets ("[a-z]", "[!0-9]"), ';' between alternatives,
// case-insensitive unless asked otherwise.
#pragma once

#include <cstddef>
#include <string_view>

namespace support {

// Options of matchWildcardCore.
constexpr unsigned kWildcardCaseSensitive = 1;
constexpr unsigned kWildcardBackslashEscapes = 2;
constexpr unsigned kWildcardPrefix = 4;  // the pattern may end before the name

// Longest alternative that matchWildcard tries; the last one is tried whole.
constexpr std::size_t kWildcardMaxAlternative = 1999;

// Whole-name match of one pattern without alternatives.
bool matchWildcardCore(std::string_view pattern, std::string_view name, unsigned options);

// ';' separates alternatives ("*.exe;*.dll"); "\;" is a literal ';'.
bool matchWildcard(std::string_view pattern, std::string_view name);

// The whole pattern as one alternative: a ';' in it is an ordinary character.
bool matchWildcardWhole(std::string_view pattern, std::string_view name);

}  // namespace support
