// The check the program-list jobs make before they touch an item.
#pragma once

#include <string>

namespace jobs::win32 {

// True for an existing file. A missing path ("%#s is not exists") and a
// directory ("%#s is a directory - wrong type") are warned about.
bool IsExistingFile(const std::string& path);

}  // namespace jobs::win32
