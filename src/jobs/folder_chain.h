// Which folders a job makes when it creates a folder with its parents: the
// journal must learn each of them, and no folder that was there before.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jobs {

// The folders of `path` (the path itself and its parents) for which
// `exists` says no, outermost first, each without a trailing separator.
// The walk stops at the first folder that exists, or at the root.
std::vector<std::string> MissingFolders(std::string_view path, const std::function<bool(const std::string&)>& exists);

}  // namespace jobs
