/*
 * Cuts a ";"-separated text into items one at a time from the front of the view; "a;;b;" gives "a"
 * and "b".
 */
#include "jobs/path_list.h"

namespace jobs {

std::vector<std::string> SplitPathList(std::string_view list) {
    std::vector<std::string> items;
    while (!list.empty()) {
        const std::size_t end = list.find(';');
        const std::string_view item = list.substr(0, end);
        if (!item.empty()) items.emplace_back(item);
        // No ";" left: the item just taken was the last.
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return items;
}

}  // namespace jobs
