/*
 * Compiles a template text into ArgItems, one per item, in template order. CompileArgTemplate
 * skips separators and lets CompileItem read a name, an optional "=alias" and "/X" modifiers. It
 * then checks the slot count and the rule of a single /M or /F item, and the first error empties
 * the list. kArgModifiers maps letters to flags, both for reading here and for printing in
 * ArgModifierText.
 */
#include "run_state/args_template.h"

namespace run_state {
namespace {

struct ArgModifier {
    char letter;
    ArgItemFlag flag;
};

// In the order in which the argument list prints them.
const ArgModifier kArgModifiers[] = {
    {'S', kArgSwitch}, {'K', kArgKeyword},  {'N', kArgNumeric}, {'T', kArgToggle}, {'A', kArgAlways},
    {'F', kArgFinal},  {'M', kArgMultiple}, {'B', kArgBlock},   {'R', kArgRaw},
};

}  // namespace

// kArgUsed has no letter, so it never prints. kArgKeyword|kArgNumeric gives "/K/N".
std::string ArgModifierText(std::uint32_t flags) {
    std::string text;
    for (const ArgModifier& modifier : kArgModifiers) {
        if (flags & modifier.flag) {
            text.push_back('/');
            text.push_back(modifier.letter);
        }
    }
    return text;
}

const char* ArgTemplateErrorName(ArgTemplateError error) {
    switch (error) {
        case ArgTemplateError::None:
            return "none";
        case ArgTemplateError::UnknownModifier:
            return "unknown modifier";
        case ArgTemplateError::TooManyItems:
            return "too many items";
        case ArgTemplateError::SecondMultipleOrFinal:
            return "more than one /M or /F item";
        case ArgTemplateError::NameTooLong:
            return "name too long";
    }
    // Reached only for values outside the listed enumerators.
    return "?";
}

namespace {

bool IsItemSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

// Collects characters up to one of the stop characters, a separator or the end.
std::string_view TakeUntil(std::string_view templ, std::size_t& pos, std::string_view stops) {
    const std::size_t start = pos;
    while (pos < templ.size() && !IsItemSeparator(templ[pos]) && stops.find(templ[pos]) == std::string_view::npos) {
        ++pos;
    }
    return templ.substr(start, pos - start);
}

bool ModifierFlag(char letter, std::uint32_t& flag) {
    // Modifier letters are case-insensitive, so "/k" reads as /K.
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    for (const ArgModifier& modifier : kArgModifiers) {
        if (modifier.letter == letter) {
            flag = modifier.flag;
            return true;
        }
    }
    return false;
}

ArgTemplateError CompileItem(std::string_view templ, std::size_t& pos, ArgItem& item) {
    // "NAME=N/K" gives name "NAME", alias "N" and then the /K modifier. A name stops at "=", "/"
    // or a separator; an alias stops at "/" or a separator.
    item.name = TakeUntil(templ, pos, "=/");
    if (pos < templ.size() && templ[pos] == '=') {
        ++pos;
        item.alias = TakeUntil(templ, pos, "/");
    }
    if (item.name.size() > kMaxArgNameLength || item.alias.size() > kMaxArgNameLength) {
        return ArgTemplateError::NameTooLong;
    }
    while (pos < templ.size() && templ[pos] == '/') {
        ++pos;
        std::uint32_t flag = 0;
        // A "/" at the end of the template, or one followed by an unknown letter, makes the
        // template invalid.
        if (pos >= templ.size() || !ModifierFlag(templ[pos], flag)) return ArgTemplateError::UnknownModifier;
        item.flags |= flag;
        ++pos;
    }
    return ArgTemplateError::None;
}

}  // namespace

ArgTemplate CompileArgTemplate(std::string_view templ, std::size_t slotCount) {
    ArgTemplate result;
    bool haveMultipleOrFinal = false;
    std::size_t pos = 0;
    while (pos < templ.size()) {
        if (IsItemSeparator(templ[pos])) {
            ++pos;
            continue;
        }
        ArgItem item;
        // The slot is the item's index, so with slotCount 2 a third item yields TooManyItems.
        item.slot = result.items.size();
        ArgTemplateError error = CompileItem(templ, pos, item);
        if (error == ArgTemplateError::None && item.slot >= slotCount) error = ArgTemplateError::TooManyItems;
        // /M and /F share one limit: a template with one /M item and one /F item fails, just as
        // one with two of either does.
        if (error == ArgTemplateError::None && item.has(kArgMultiple | kArgFinal)) {
            if (haveMultipleOrFinal) error = ArgTemplateError::SecondMultipleOrFinal;
            haveMultipleOrFinal = true;
        }
        if (error != ArgTemplateError::None) {
            result.items.clear();
            result.error = error;
            return result;
        }
        result.items.push_back(std::move(item));
    }
    return result;
}

}  // namespace run_state
