// Shell shortcut files (".lnk") written through the shell's link object.
#pragma once

#include <string>

namespace jobs::win32 {

// Writes "<linkPath>.lnk" pointing to `target`. A web address ("http://",
// "https://") gets the icon of the program that opens ".html" files and no
// working directory; any other target starts in its own folder. The folder
// of the link must exist. On failure the support library's last error says
// why.
bool CreateShellLink(const std::string& target, const std::string& linkPath);

// The program that opens ".html" files; empty when none is registered.
std::string BrowserProgram();

}  // namespace jobs::win32
