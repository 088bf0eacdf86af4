#include "journal/uninstall_ops_text.h"

#include "run_state/variables.h"
#include "support/format.h"

namespace journal {
namespace {

struct HeaderLine {
    const char* format;
    int variable;
};

// The keys are options of the program's argument template. The arguments
// reader takes a quoted value up to the next double quote and knows no
// escapes, so values are written in plain quotes: every backslash reads
// back as it was. A double quote inside a value, which no quoted value can
// hold, is written as a single quote.
constexpr HeaderLine kHeaderLines[] = {
    {"PRODUCTVERSION = %#s\n", run_state::kVarProductVersion},
    {"PATHVERSION = %#s\n", run_state::kVarPathVersion},
    {"PRODUCTNAME = %#s\n", run_state::kVarViewProductName},
    {"MAINNAME = %#s\n", run_state::kVarProductName},
};

std::string ReadableValue(std::string value) {
    for (char& c : value) {
        if (c == '"') c = '\'';
        if (c == '\n' || c == '\r') c = ' ';
    }
    return value;
}

}  // namespace

std::string UninstallOpsText() {
    std::string text = "ADMIN\n";
    for (const HeaderLine& line : kHeaderLines) {
        // An unset variable expands to nothing here, not to "**NULL**". The
        // uninstall reads the values back as arguments, in which "%%" is "%".
        const std::string value =
            run_state::LiteralForExpansion(run_state::ExpandText(run_state::GetVariableText(line.variable)));
        if (!value.empty()) text += support::Format(line.format, ReadableValue(value));
    }
    return text;
}

}  // namespace journal
