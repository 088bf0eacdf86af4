// Hands the shell operations to the layers below that need them but
// cannot reach Windows themselves.
#pragma once

namespace jobs {

// Lets the file jobs open the help page about files in use in the browser.
// Called once by the program's entry.
void InstallShellServices();

}  // namespace jobs
