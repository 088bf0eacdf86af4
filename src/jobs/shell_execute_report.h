// What the user is told when the shell could not start a program or open a
// document: results 0 to 32 of a shell start are failures with fixed texts.
#pragma once

#include <string>

namespace jobs {

// The text of a failure result; "Unknown error" for a failure without its
// own text and for anything outside 0 to 32.
const char* ShellExecuteResultText(int result);

// Shows the failure in an error requester; a result above 32 is success
// and shows nothing.
void ReportShellExecute(const std::string& path, int result);

}  // namespace jobs
