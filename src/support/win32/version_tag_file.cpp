/*
 * Reads a file's version tag by handing the path and a buffer of kVersionTagBlockSize bytes to
 * CopySource; ReadVersionTag keeps only the version and drops the tag's text.
 */
#include "support/win32/version_tag_file.h"

#include <vector>

#include "support/win32/copy_source.h"

namespace support::win32 {

std::optional<support::VersionTriple> ReadVersionTag(const std::string& path) {
    const std::optional<support::VersionTag> tag = ReadVersionTagWithText(path);
    if (!tag) return std::nullopt;
    return tag->version;
}

std::optional<support::VersionTag> ReadVersionTagWithText(const std::string& path) {
    std::vector<char> buffer(support::kVersionTagBlockSize);
    return CopySource(path, buffer).ReadVersionTag();
}

}  // namespace support::win32
