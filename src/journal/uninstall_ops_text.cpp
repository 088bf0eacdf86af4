#include "journal/uninstall_ops_text.h"

#include "setup/variables.h"
#include "support/format.h"

namespace journal {
namespace {

struct HeaderLine {
    const char* format;
    int variable;
};

// The keys are options of the program's argument template.
constexpr HeaderLine kHeaderLines[] = {
    {"PRODUCTVERSION = %#S\n", setup::kVarProductVersion},
    {"PATHVERSION = %#S\n", setup::kVarPathVersion},
    {"PRODUCTNAME = %#S\n", setup::kVarViewProductName},
    {"MAINNAME = %#S\n", setup::kVarProductName},
};

}  // namespace

std::string UninstallOpsText() {
    std::string text = "ADMIN\n";
    for (const HeaderLine& line : kHeaderLines) {
        // An unset variable expands to nothing here, not to "**NULL**".
        const std::string value = setup::ExpandText(setup::GetVariableText(line.variable));
        if (!value.empty()) text += support::Format(line.format, value);
    }
    return text;
}

}  // namespace journal
