// The "$VER:" tag of a file on disk.
#pragma once

#include <optional>
#include <string>

#include "support/version_tag.h"

namespace support::win32 {

// The version of the file's first tag that parses; none for a file without
// one, or that cannot be read (the cause is then the last error).
std::optional<support::VersionTriple> ReadVersionTag(const std::string& path);
// The same, with the tag's text for the protocol.
std::optional<support::VersionTag> ReadVersionTagWithText(const std::string& path);

}  // namespace support::win32
