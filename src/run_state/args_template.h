// Argument templates: a text of items such as "NAME=N/K,COUNT/N,VERBOSE/S"
// compiled into the item list the line parser works through. Each item is a
// keyword name, an optional alias and modifier flags; its position in the
// template is the slot of the parse result that receives its value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace run_state {

enum ArgItemFlag : std::uint32_t {
    kArgSwitch = 1,     // /S: the keyword alone sets it
    kArgKeyword = 2,    // /K: a value only after the keyword
    kArgNumeric = 4,    // /N: the value is a 32-bit integer
    kArgToggle = 8,     // /T: the keyword alone inverts it
    kArgAlways = 16,    // /A: must be given
    kArgFinal = 32,     // /F: the rest of the line
    kArgMultiple = 64,  // /M: any number of values
    kArgBlock = 128,    // /B: a bracketed block
    kArgRaw = 0x2000,   // /R: copied without processing
    kArgUsed = 0x8000,  // set by the parser once the item has its value
};

// The item's modifiers as written in a template, in the printed order: "/K/N".
std::string ArgModifierText(std::uint32_t flags);

// Names and aliases longer than this make the template invalid.
constexpr std::size_t kMaxArgNameLength = 255;

struct ArgItem {
    std::string name;
    std::string alias;  // empty: none
    std::uint32_t flags = 0;
    std::size_t slot = 0;

    bool has(std::uint32_t flag) const { return (flags & flag) != 0; }
};

enum class ArgTemplateError {
    None,
    UnknownModifier,
    TooManyItems,  // more items than result slots
    SecondMultipleOrFinal,
    NameTooLong,
};
const char* ArgTemplateErrorName(ArgTemplateError error);

struct ArgTemplate {
    std::vector<ArgItem> items;
    ArgTemplateError error = ArgTemplateError::None;

    bool valid() const { return error == ArgTemplateError::None; }
};

// An invalid template has no items.
ArgTemplate CompileArgTemplate(std::string_view templ, std::size_t slotCount);

}  // namespace run_state
