#include "run_state/args_template.h"

#include <gtest/gtest.h>

#include <string>

namespace run_state {
namespace {

// "error: <name>" or the items as "NAME=ALIAS/MODIFIERS@slot", blank-separated.
std::string Describe(const ArgTemplate& compiled) {
    if (!compiled.valid()) return std::string("error: ") + ArgTemplateErrorName(compiled.error);
    std::string out;
    for (const ArgItem& item : compiled.items) {
        if (!out.empty()) out += ' ';
        out += item.name;
        if (!item.alias.empty()) out += "=" + item.alias;
        out += ArgModifierText(item.flags) + "@" + std::to_string(item.slot);
    }
    return out;
}

struct Case {
    std::string templ;
    std::size_t slots;
    std::string expected;
};

// What each modifier does to a parse is seen in the parser's tests; here,
// which modifiers an item keeps and which templates are refused.
TEST(ArgsTemplate, CompilesItemsOrRejectsTheTemplate) {
    const std::string longest(kMaxArgNameLength, 'N');
    const std::string tooLong(kMaxArgNameLength + 1, 'N');
    const Case cases[] = {
        {"", 0, ""},
        {" ,, ", 0, ""},
        {"NAME/K", 1, "NAME/K@0"},
        {"A/S,B/K/N C=CC/t/a", 3, "A/S@0 B/K/N@1 C=CC/T/A@2"},
        {" , A/s ,, B\tC ", 3, "A/S@0 B@1 C@2"},
        {"x/r/b/m/a/t/n/k/s", 1, "x/S/K/N/T/A/M/B/R@0"},
        {"F/F/K", 1, "F/K/F@0"},
        {"BOTH/M/F", 1, "BOTH/F/M@0"},  // one item that is both counts once
        {"A/S,B/S", 5, "A/S@0 B/S@1"},
        {"A/X", 1, "error: unknown modifier"},
        {"A/S/", 1, "error: unknown modifier"},
        {"A/S,B/S", 1, "error: too many items"},
        {"A", 0, "error: too many items"},
        {"A/M,B/M", 2, "error: more than one /M or /F item"},
        {"A/F,B/F", 2, "error: more than one /M or /F item"},
        {"A/M,B/F", 2, "error: more than one /M or /F item"},
        {longest + "=" + longest + "/K", 1, longest + "=" + longest + "/K@0"},
        {tooLong + "/K", 1, "error: name too long"},
        {"A=" + tooLong, 1, "error: name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        EXPECT_EQ(Describe(CompileArgTemplate(c.templ, c.slots)), c.expected);
    }
}

}  // namespace
}  // namespace run_state
