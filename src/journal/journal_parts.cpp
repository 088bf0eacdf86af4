/*
 * Keeps one journal kind's items spread over numbered registry values. KindIndex is built from the
 * parts as read; it indexes each non-empty item and remembers the last part's number and text.
 * Recording takes two calls in order: PlanAppend computes the value write without changing any
 * state, and Commit takes it in after the write. A write that fails and is not committed leaves
 * the index unchanged.
 */
#include "journal/journal_parts.h"

#include "support/format.h"

namespace journal {

std::string PartValueName(std::string_view kind, int part) {
    if (part == 0) return std::string(kind);
    return support::Format("%s.%d", kind, part);
}

std::string JoinParts(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!joined.empty()) joined += ';';
        joined += part;
    }
    return joined;
}

KindIndex::KindIndex(const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        std::size_t begin = 0;
        // "<=" lets a final item without a trailing ";" be taken; empty stretches such as ";;" add
        // nothing.
        while (begin <= part.size()) {
            std::size_t end = part.find(';', begin);
            if (end == std::string::npos) end = part.size();
            if (end > begin) items_.emplace(part, begin, end - begin);
            begin = end + 1;
        }
    }
    if (!parts.empty()) {
        lastText_ = parts.back();
        lastPart_ = static_cast<int>(parts.size()) - 1;
    }
}

bool KindIndex::Contains(std::string_view item) const { return items_.count(std::string(item)) != 0; }

PartWrite KindIndex::PlanAppend(std::string_view item) const {
    if (lastText_.empty()) return {lastPart_, std::string(item)};
    // A last part of 63,990 bytes and an item of 9 bytes give 63,990 + 1 + 9 = 64,000 > 63,999, so
    // the item opens part lastPart_ + 1.
    if (lastText_.size() + 1 + item.size() > kMaxPartLength) return {lastPart_ + 1, std::string(item)};
    std::string text;
    text.reserve(lastText_.size() + 1 + item.size());
    text.append(lastText_).append(1, ';').append(item);
    return {lastPart_, std::move(text)};
}

void KindIndex::Commit(std::string_view item, PartWrite write) {
    items_.emplace(item);
    lastPart_ = write.part;
    lastText_ = std::move(write.text);
}

}  // namespace journal
