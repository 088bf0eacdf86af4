/*
 * Compiles the argument template and compares its items with the keyword rows of a markdown
 * reference, then checks that each exit code the program names has a row of its own. Matched
 * keyword rows are removed as the template's items are walked, so whatever remains is reported as
 * documented but absent. Each finding is one line of text, and an empty vector means the document
 * agrees.
 */
#include "docs/reference_check.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "run_state/args_template.h"
#include "run_state/run_outcome.h"

namespace docs_check {
namespace {

// More slots than any template of ours has items.
constexpr std::size_t kEnoughSlots = 1000;

// The kind a reader sees: a switch, a number or a text.
std::string KindOf(const run_state::ArgItem& item) {
    // Either the switch or the toggle flag makes an item a switch; this test comes first, so an
    // item with both switch and numeric flags counts as a switch.
    if (item.has(run_state::kArgSwitch | run_state::kArgToggle)) return "switch";
    if (item.has(run_state::kArgNumeric)) return "number";
    return "text";
}

std::map<std::string, std::string> DocumentedKinds(std::string_view document) {
    // Matches lines such as "| `NAME` | number |"; rows with any other kind word are not read.
    static const std::regex row(R"(^\| `([^`]+)` \| (switch|text|number) \|)");
    std::map<std::string, std::string> kinds;
    std::istringstream lines{std::string(document)};
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        // A repeated name keeps the kind of its last row.
        if (std::regex_search(line, match, row)) kinds[match[1]] = match[2];
    }
    return kinds;
}

bool HasRowStartingWith(std::string_view document, const std::string& start) {
    std::istringstream lines{std::string(document)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with(start)) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> KeywordTableProblems(std::string_view argTemplate, std::string_view document) {
    std::vector<std::string> problems;
    const run_state::ArgTemplate compiled = run_state::CompileArgTemplate(argTemplate, kEnoughSlots);
    // On a compile error no row is checked; only the error's name is reported.
    if (!compiled.valid()) {
        problems.push_back(std::string("the template does not compile: ") +
                           run_state::ArgTemplateErrorName(compiled.error));
        return problems;
    }
    std::map<std::string, std::string> documented = DocumentedKinds(document);
    for (const run_state::ArgItem& item : compiled.items) {
        const auto row = documented.find(item.name);
        if (row == documented.end()) {
            problems.push_back(item.name + ": not in the keyword table");
            continue;
        }
        if (row->second != KindOf(item))
            problems.push_back(item.name + ": documented as " + row->second + ", the template makes it " +
                               KindOf(item));
        // Erasing matched rows leaves the undocumented ones for the loop below; a name that
        // appears twice in the template is reported missing the second time.
        documented.erase(row);
    }
    for (const auto& [name, kind] : documented) problems.push_back(name + ": documented, but not in the template");
    return problems;
}

std::vector<std::string> ExitCodeTableProblems(std::string_view document) {
    std::vector<std::string> problems;
    // Counts up from 0 until the name is "unknown", so codes after the first unnamed number are
    // never checked.
    for (int code = 0;; ++code) {
        const std::string_view name = run_state::ExitCodeName(static_cast<run_state::ExitCode>(code));
        if (name == "unknown") break;
        // The row must start with the code, e.g. "| 3 |", so the code appearing elsewhere in a
        // line does not count.
        if (!HasRowStartingWith(document, "| " + std::to_string(code) + " |"))
            problems.push_back("exit code " + std::to_string(code) + " (" + std::string(name) + "): no row");
    }
    return problems;
}

std::string ReadDocument(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // A file that cannot be opened gives an empty text.
    return text.str();
}

}  // namespace docs_check
