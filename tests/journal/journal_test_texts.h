// What the journal's tests print and take apart: an undo record in one
// line, and a journal list split at every ";" with its empty items kept, so
// that a stray separator shows as an item of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "journal/undo_record.h"
#include "support/format.h"

namespace journal::testing {

// A record in one line, so that a failure shows every field.
inline std::string Describe(const std::optional<UndoRecord>& record) {
    if (!record) return "none";
    const auto& o = record->oldVersion;
    const auto& n = record->newVersion;
    return support::Format("%u.%u.%u -> %u.%u.%u [%s]", o.major, o.minor, o.release, n.major, n.minor, n.release,
                           record->file);
}

inline std::vector<std::string> SplitItems(const std::string& text) {
    std::vector<std::string> items;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(';', begin)) != std::string::npos; begin = end + 1) {
        items.push_back(text.substr(begin, end - begin));
    }
    items.push_back(text.substr(begin));
    return items;
}

}  // namespace journal::testing
