// Paths the jobs take from Windows: the system directory, where the setup
// finds the programs it starts by name and puts the codec driver, and the
// absolute form of a path.
#pragma once

#include <string>

namespace jobs::win32 {

// The path made absolute against the current directory; the path as it was
// when Windows cannot resolve it.
std::string AbsolutePath(const std::string& path);

}  // namespace jobs::win32
