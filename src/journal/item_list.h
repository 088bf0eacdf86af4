// Texts made from the journal's ";"-separated item lists (the lists
// themselves are split with jobs::SplitPathList).
#pragma once

#include <string>
#include <string_view>

namespace journal {

// Whether an item can be kept whole in a ";"-separated list: an item with
// ";" would come back as two paths, the first of them perhaps a folder of
// the user's.
bool IsStorableItem(std::string_view item);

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
