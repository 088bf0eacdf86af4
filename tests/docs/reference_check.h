// The reference documents against the program: every keyword of the
// argument template is a row of the keyword table with its kind, every row
// names a keyword of the template, and every exit code is a row of an
// exit-code table. Each problem is one line that names it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace docs_check {

// Rows "| `NAME` | switch |" (or text, number) against the template's items.
std::vector<std::string> KeywordTableProblems(std::string_view argTemplate, std::string_view document);

// Rows "| N |" for every exit code the program has.
std::vector<std::string> ExitCodeTableProblems(std::string_view document);

std::string ReadDocument(const std::string& path);

}  // namespace docs_check
