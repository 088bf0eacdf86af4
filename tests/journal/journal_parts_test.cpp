/*
 * Tests how a journal kind's items are kept in numbered registry value parts: the part names,
 * joining parts back into one list, and KindIndex, which answers whether an item is recorded and
 * plans the write that appends it. A planned PartWrite names a part and its full new text. Record
 * stores that text and then commits the write to the index, so later checks and plans see the new
 * item. Parts stay within kMaxPartLength unless a single item is longer.
 */
#include "journal/journal_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/journal_test_texts.h"
#include "support/format.h"

namespace journal {

// Lets gtest print a PartWrite readably in failure messages.
void PrintTo(const PartWrite& write, std::ostream* out) {
    *out << "{part " << write.part << ", " << ::testing::PrintToString(write.text) << '}';
}

namespace {

using testing::SplitItems;

TEST(JournalParts, ValueNames) {
    // Part 0 keeps the bare name, and later parts add a dot and their number.
    EXPECT_EQ(PartValueName("copy", 0), "copy");
    EXPECT_EQ(PartValueName("copy", 1), "copy.1");
    EXPECT_EQ(PartValueName("reg-key-machine", 12), "reg-key-machine.12");
}

TEST(JournalParts, JoiningLeavesOutEmptyParts) {
    EXPECT_EQ(JoinParts({}), "");
    EXPECT_EQ(JoinParts({"a;b"}), "a;b");
    EXPECT_EQ(JoinParts({"a;b", "", "c"}), "a;b;c");
    EXPECT_EQ(JoinParts({"", "c"}), "c");
}

struct AppendCase {
    const char* name;
    std::vector<std::string> parts;  // as the registry holds them
    std::string item;
    bool recorded;      // already one of the items
    PartWrite planned;  // the write that records it (when not recorded)
};

TEST(JournalParts, WholeItemsAreComparedAndAppendedWithinTheLimit) {
    // (kMaxPartLength - 9) + 1 separator + 8 characters reaches kMaxPartLength exactly, so an
    // 8-character item still fits and a 9-character one starts part 1.
    const std::string almostFull(kMaxPartLength - 9, 'x');
    const std::string huge(kMaxPartLength + 5, 'h');
    // Items are compared whole and by case, so a prefix, an extension or a substring is no match.
    // An append only ever goes to the last part or to a new part after it.
    const AppendCase cases[] = {
        {"first item, no leading separator", {}, "C:\\a", false, {0, "C:\\a"}},
        {"prefix of an item", {"C:\\a\\bc"}, "C:\\a\\b", false, {0, "C:\\a\\bc;C:\\a\\b"}},
        {"extension of an item", {"C:\\a\\b"}, "C:\\a\\bc", false, {0, "C:\\a\\b;C:\\a\\bc"}},
        {"suffix of an item", {"xC:\\a\\b;y"}, "C:\\a\\b", false, {0, "xC:\\a\\b;y;C:\\a\\b"}},
        {"case differs", {"C:\\A"}, "C:\\a", false, {0, "C:\\A;C:\\a"}},
        {"first item present", {"C:\\a\\b;C:\\c"}, "C:\\a\\b", true, {}},
        {"last item present", {"C:\\a\\b;C:\\c"}, "C:\\c", true, {}},
        {"present in an earlier part", {"p;q", "r"}, "q", true, {}},
        {"appended to the last part", {"p;q", "r"}, "s", false, {1, "r;s"}},
        {"fits exactly", {almostFull}, "12345678", false, {0, almostFull + ";12345678"}},
        {"one too many starts a part", {almostFull}, "123456789", false, {1, "123456789"}},
        {"a long item alone stays whole", {}, huge, false, {0, huge}},
        {"a long item after others", {"a"}, huge, false, {1, huge}},
        {"an empty separator slot is no item", {"a;;b"}, "c", false, {0, "a;;b;c"}},
    };
    for (const AppendCase& c : cases) {
        SCOPED_TRACE(c.name);
        const KindIndex index(c.parts);
        EXPECT_EQ(index.Contains(c.item), c.recorded);
        if (!c.recorded) {
            EXPECT_EQ(index.PlanAppend(c.item), c.planned);
        }
    }
}

// The parts a run leaves behind, applying each planned write as the
// registry would.
void Record(KindIndex& index, std::vector<std::string>& parts, const std::string& item) {
    if (index.Contains(item)) return;
    PartWrite write = index.PlanAppend(item);
    // A planned write may only change an existing part or add the one right after the last.
    ASSERT_LE(write.part, static_cast<int>(parts.size()));
    if (write.part == static_cast<int>(parts.size())) parts.emplace_back();
    parts[write.part] = write.text;
    index.Commit(item, std::move(write));
}

TEST(JournalParts, ALargeInstallationKeepsEveryItemWholeAcrossRuns) {
    std::vector<std::string> items;
    for (int i = 0; i < 10'000; ++i) {
        std::string item = support::Format("C:\\Program Files\\Quorin\\Nivelmark\\data\\%05d\\", i);
        // Every item is padded to 120 characters, so how full each part gets is predictable.
        item.resize(120, 'f');
        items.push_back(item);
    }
    std::vector<std::string> parts;
    KindIndex firstRun(parts);
    for (int i = 0; i < 6'000; ++i) Record(firstRun, parts, items[i]);
    // A later run knows only what the registry holds, and meets old items again.
    KindIndex secondRun(parts);
    for (int i = 5'000; i < 10'000; ++i) Record(secondRun, parts, items[i]);

    std::vector<std::string> stored;
    for (const std::string& part : parts) {
        EXPECT_LE(part.size(), kMaxPartLength);
        for (const std::string& item : SplitItems(part)) stored.push_back(item);
    }
    // Each of the 10000 items is stored once, in order, across the parts.
    EXPECT_EQ(stored, items);
    // Each part is as full as whole items allow.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) EXPECT_GT(parts[i].size() + 1 + 120, kMaxPartLength);
}

}  // namespace
}  // namespace journal
