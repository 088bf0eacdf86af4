// How the registry holds one record kind's list: in the value named by the
// kind while it stays within 63,999 characters (what older readers of the
// journal read), then in further values "<kind>.1", "<kind>.2", ... each
// within the same limit. No item is ever cut, so a large installation
// leaves nothing behind at its uninstall.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace journal {

// Counted in UTF-8 bytes, which are never fewer than the characters.
inline constexpr std::size_t kMaxPartLength = 63'999;

// "copy" for part 0, "copy.1" for part 1, ...
std::string PartValueName(std::string_view kind, int part);

// The parts joined with ";" in order; empty parts are left out.
std::string JoinParts(const std::vector<std::string>& parts);

// One value write that records a new item.
struct PartWrite {
    int part = 0;
    std::string text;  // the part's whole new text

    bool operator==(const PartWrite&) const = default;
};

// The items of one kind and the text of its last part, so that recording
// an item costs the same however many items are recorded already.
class KindIndex {
public:
    // From the parts as the registry holds them, in order.
    explicit KindIndex(const std::vector<std::string>& parts);

    // Whole items are compared, case-sensitively.
    bool Contains(std::string_view item) const;
    // Appends to the last part while the item fits, else starts a new part.
    // An item longer than a part's limit gets a part of its own.
    PartWrite PlanAppend(std::string_view item) const;
    // Takes in a planned write once it is done.
    void Commit(std::string_view item, PartWrite write);

private:
    std::unordered_set<std::string> items_;
    std::string lastText_;
    int lastPart_ = 0;
};

}  // namespace journal
