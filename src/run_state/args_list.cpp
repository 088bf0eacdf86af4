/*
 * Builds the argument list text: a header, an optional raw-line marker, then for each item with a
 * filled slot its name, "=alias" if any, modifier letters and value in brackets, with a blank line
 * at the end.
 */
#include "run_state/args_list.h"

#include "support/format.h"

namespace run_state {
namespace {

// /M values print as "{a}, {b}". A switch or toggle prints TRUE because its slot is marked given
// only while it is on.
std::string ValueText(const ArgItem& item, const ArgSlot& slot) {
    if (item.has(kArgMultiple)) {
        std::string text;
        for (std::size_t i = 0; i < slot.list.size(); ++i) {
            text += support::Format(i + 1 < slot.list.size() ? "{%s}, " : "{%s}", slot.list[i]);
        }
        return text;
    }
    // The final item holds the rest of the line even when it is also a switch.
    if (item.has(kArgSwitch | kArgToggle) && !item.has(kArgFinal)) return "TRUE";
    if (item.has(kArgNumeric)) return support::Format("%d", slot.number);
    return slot.text;
}

}  // namespace

std::string ArgumentListText(std::span<const ArgItem> items, std::span<const ArgSlot> slots, bool rawLine) {
    std::string text = "---------- Argument List --------\n";
    if (rawLine) text += "RawLine-Mode\n";
    for (const ArgItem& item : items) {
        // Items whose slot index lies outside `slots`, or whose slot was never filled, are left
        // out.
        if (item.slot >= slots.size() || !slots[item.slot].given) continue;
        text += item.alias.empty() ? item.name : support::Format("%s=%s", item.name, item.alias);
        text += ArgModifierText(item.flags);
        text += " [";
        text += ValueText(item, slots[item.slot]);
        text += "]\n";
    }
    text += "\n";
    return text;
}

}  // namespace run_state
