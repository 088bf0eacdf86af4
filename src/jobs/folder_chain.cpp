/*
 * Walks from the given folder up through its parents and collects each one that the callback
 * reports missing. The walk stops at the first existing folder, or when no component can be cut
 * off. The list is then reversed, so the outermost folder comes first.
 */
#include "jobs/folder_chain.h"

#include <algorithm>

#include "support/path_text.h"

namespace jobs {

std::vector<std::string> MissingFolders(std::string_view path, const std::function<bool(const std::string&)>& exists) {
    std::vector<std::string> missing;
    std::string folder(path);
    // "C:\a\b\" names the folder "C:\a\b"; a root keeps its separator.
    const auto endsInSeparator = [&folder] { return folder.back() == '\\' || folder.back() == '/'; };
    while (folder.size() > 1 && endsInSeparator() && !(folder.size() == 3 && folder[1] == ':')) folder.pop_back();
    while (!folder.empty() && !exists(folder)) {
        missing.push_back(folder);
        if (!support::path::CutLastComponent(folder)) break;
    }
    std::reverse(missing.begin(), missing.end());
    return missing;
}

}  // namespace jobs
