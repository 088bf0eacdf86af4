/*
 * Small text helpers for the journal's ";"-separated item lists.
 */
#include "journal/item_list.h"

#include <algorithm>

namespace journal {

bool IsStorableItem(std::string_view item) { return item.find(';') == std::string_view::npos; }

std::string ItemsAsLines(std::string_view list) {
    std::string lines(list);
    std::replace(lines.begin(), lines.end(), ';', '\n');
    return lines;
}

RegistryValueItem SplitRegistryValueItem(std::string_view item) {
    // The split is at the last backslash: "Software\A\Name" gives key "Software\A" and name
    // "Name".
    const std::size_t separator = item.rfind('\\');
    if (separator == std::string_view::npos) return {"", std::string(item)};
    return {std::string(item.substr(0, separator)), std::string(item.substr(separator + 1))};
}

}  // namespace journal
