/*
 * Pure text rules for shortcuts: joins target and link paths from their parts and tells address
 * targets by a case-insensitive prefix.
 */
#include "jobs/shortcut_request.h"

#include "support/path_text.h"

namespace jobs {
namespace {

// A text shorter than the prefix never matches.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && support::path::EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::string ShortcutTarget(std::string_view targetFile, std::string_view targetFolder) {
    // With both parts empty the target is empty.
    if (targetFile.empty()) return std::string(targetFolder);
    if (targetFolder.empty()) return std::string(targetFile);
    return support::path::Join(targetFolder, targetFile);
}

std::string ShortcutLink(std::string_view linkName, std::string_view linkFolder) {
    if (linkFolder.empty()) return std::string(linkName);
    return support::path::Join(linkFolder, linkName);
}

bool IsAddressTarget(std::string_view target) {
    return StartsWithNoCase(target, "http:") || StartsWithNoCase(target, "https:") ||
           StartsWithNoCase(target, "ftp:");
}

// Narrower than IsAddressTarget: "ftp:" and "http:" without "//" are addresses but not browser
// targets.
bool IsBrowserTarget(std::string_view target) {
    return StartsWithNoCase(target, "http://") || StartsWithNoCase(target, "https://");
}

}  // namespace jobs
