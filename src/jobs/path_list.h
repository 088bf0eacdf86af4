// The ";"-separated path lists that jobs take (programs to run, libraries
// to unregister).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jobs {

// The items in order; empty items (";;", a trailing ";") are dropped, as
// they name nothing.
std::vector<std::string> SplitPathList(std::string_view list);

}  // namespace jobs
