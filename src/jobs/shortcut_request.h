// What a shortcut points to and where its file goes, worked out from the
// four texts of a shortcut request (already expanded). Pure text rules; the
// Windows layer makes paths absolute and writes the link.
#pragma once

#include <string>
#include <string_view>

namespace jobs {

// The target: the folder alone when there is no file name, the file alone
// when there is no folder, else both joined.
std::string ShortcutTarget(std::string_view targetFile, std::string_view targetFolder);
// The link path without ".lnk": the name alone when there is no folder.
std::string ShortcutLink(std::string_view linkName, std::string_view linkFolder);

// "http:", "https:" and "ftp:" targets are addresses, never made absolute.
bool IsAddressTarget(std::string_view target);
// "http://" and "https://" targets open in the browser and show its icon.
bool IsBrowserTarget(std::string_view target);

}  // namespace jobs
