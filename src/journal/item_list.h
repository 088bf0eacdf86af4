// Texts made from the journal's ";"-separated item lists (the lists
// themselves are split with jobs::SplitPathList).
#pragma once

#include <string>
#include <string_view>

namespace journal {

// The list with a line break for every ";", for job listings.
std::string ItemsAsLines(std::string_view list);

// A registry value item: the key path up to the last "\", then the value
// name. An item without "\" names a value of the root key itself.
struct RegistryValueItem {
    std::string key;
    std::string name;
};
RegistryValueItem SplitRegistryValueItem(std::string_view item);

}  // namespace journal
