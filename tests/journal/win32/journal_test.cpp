/*
 * Windows tests of the uninstall journal, using the machine registry. AddUninstall appends an item
 * of a kind to values under the product's journal key, and ReadJournal joins them back with ";".
 * Once a value would pass kMaxPartLength, items go on in "kind.1", "kind.2" and so on. Duplicates
 * are found by comparing whole, case-sensitive items, including items an earlier run left; tests
 * plant those with WriteEarlierRun after RemoveProductKeys. ResetJournalCache stands for a later
 * run, and failures return false and write an error line to the protocol.
 */
#include "journal/journal.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "journal/journal_parts.h"
#include "journal/journal_test_texts.h"
#include "journal/win32/test_product.h"
#include "support/format.h"
#include "support/win32/registry.h"

namespace journal {
namespace {

using support::registry::Root;
using testing::SplitItems;
using Values = std::map<std::string, std::string>;

// Every value of the journal key as the registry holds it.
Values JournalValues() {
    // The map orders the names, so comparisons do not depend on the order in which the registry
    // enumerates values.
    Values values;
    std::vector<support::registry::ValueEntry> entries;
    support::registry::EnumerateValues(Root::Machine, testing::kTestJournalKey, entries);
    for (const auto& entry : entries) {
        std::string text;
        // Each enumerated name is read back on its own, and a failed read is reported with that
        // name.
        EXPECT_TRUE(support::registry::ReadString(Root::Machine, testing::kTestJournalKey, entry.name, text))
            << entry.name;
        values[entry.name] = text;
    }
    return values;
}

void WriteEarlierRun(const Values& values) {
    for (const auto& [name, text] : values) {
        ASSERT_TRUE(support::registry::WriteString(Root::Machine, testing::kTestJournalKey, name, text));
    }
}

class JournalTest : public testing::TestProductTest {};

TEST_F(JournalTest, KeysAreMadeFromMainNameAndPathVersion) {
    EXPECT_EQ(ProductKey(), testing::kTestProductKey);
    EXPECT_EQ(JournalKey(), testing::kTestJournalKey);
}

TEST_F(JournalTest, EachPathIsRecordedOnceWhateverTheNumberOfAdditions) {
    for (const char* item : {"C:\\a", "C:\\b", "C:\\a", "C:\\a", "C:\\b"}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(AddUninstall(kKindCopy, item));
    }
    // After the cache is dropped, "C:\b" must be found in the registry itself for it not to be
    // written twice.
    ResetJournalCache();  // a second install of the same version
    EXPECT_TRUE(AddUninstall(kKindCopy, "C:\\b"));
    EXPECT_TRUE(AddUninstall(kKindCopy, "C:\\c"));
    // All five additions of the first run and the two later ones leave a single value, with each
    // path listed once.
    EXPECT_EQ(JournalValues(), (Values{{"copy", "C:\\a;C:\\b;C:\\c"}}));
    EXPECT_EQ(ReadJournal(kKindCopy), "C:\\a;C:\\b;C:\\c");
}

struct EarlierRunCase {
    const char* name;
    Values earlier;  // written by an earlier run (nothing: no journal key)
    const char* kind;
    std::string item;
    Values expected;
};

TEST_F(JournalTest, ExtendsWhatAnEarlierRunWroteComparingWholeItems) {
    // The `x` text is 5 short of a full value. ";C:\x" adds exactly 5 characters and still fits;
    // ";C:\xy" adds 6, so "C:\xy" starts "copy.1" with no leading separator.
    const std::string almostFull(kMaxPartLength - 5, 'x');
    const EarlierRunCase cases[] = {
        {"no journal yet: no leading separator", {}, kKindCopy, "C:\\a\\b", {{"copy", "C:\\a\\b"}}},
        {"a longer item does not hide a shorter one",
         {{"copy", "C:\\a\\bc"}}, kKindCopy, "C:\\a\\b", {{"copy", "C:\\a\\bc;C:\\a\\b"}}},
        {"a whole item is found anywhere",
         {{"copy", "C:\\a;C:\\a\\b;C:\\c"}}, kKindCopy, "C:\\a\\b", {{"copy", "C:\\a;C:\\a\\b;C:\\c"}}},
        {"case counts", {{"copy", "C:\\A"}}, kKindCopy, "C:\\a", {{"copy", "C:\\A;C:\\a"}}},
        {"other kinds stay as they are",
         {{"registerservice", "C:\\a"}}, kKindCopy, "C:\\a", {{"registerservice", "C:\\a"}, {"copy", "C:\\a"}}},
        {"an empty item records nothing", {}, kKindCopy, "", {}},
        {"a full value goes on in the next",
         {{"copy", almostFull}}, kKindCopy, "C:\\xy", {{"copy", almostFull}, {"copy.1", "C:\\xy"}}},
        {"a value takes an item that fills it exactly",
         {{"copy", almostFull}}, kKindCopy, "C:\\x", {{"copy", almostFull + ";C:\\x"}}},
        {"the last of several values grows",
         {{"reg-key-machine", "k\\a"}, {"reg-key-machine.1", "k\\b"}}, kKindRegKeyMachine, "k\\c",
         {{"reg-key-machine", "k\\a"}, {"reg-key-machine.1", "k\\b;k\\c"}}},
        {"an item of an earlier value is not repeated",
         {{"reg-key-machine", "k\\a"}, {"reg-key-machine.1", "k\\b"}}, kKindRegKeyMachine, "k\\a",
         {{"reg-key-machine", "k\\a"}, {"reg-key-machine.1", "k\\b"}}},
    };
    for (const EarlierRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no product keys, so one case's values cannot make another case's
        // item look like a duplicate.
        RemoveProductKeys();
        WriteEarlierRun(c.earlier);
        // An empty item still counts as success, but it writes no value and makes no journal
        // value.
        EXPECT_TRUE(AddUninstall(c.kind, c.item));
        EXPECT_EQ(JournalValues(), c.expected);
    }
}

// The uninstall would split such an item and remove the first part, a
// folder of the user's perhaps: it is refused, with a line that says why.
TEST_F(JournalTest, AnItemWithASemicolonIsRefused) {
    const std::string item = "C:\\Users\\Public\\Documents\\Shared;Media\\Nivelmark";
    WriteEarlierRun({{"copy", "C:\\a"}});
    StartProtocol();
    // The item is refused with false, and the value written earlier stays exactly as it was.
    EXPECT_FALSE(AddUninstall(kKindCopy, item));
    EXPECT_EQ(JournalValues(), (Values{{"copy", "C:\\a"}}));
    EXPECT_EQ(Protocol(),
              "error<>: AddUninstall 'copy' <- \"" + item + "\": the item holds \";\" and cannot be recorded whole\n");
}

TEST_F(JournalTest, TenThousandLongItemsAreKeptWholeAndReadBackIntact) {
    std::vector<std::string> items;
    std::string all;
    for (int i = 0; i < 10'000; ++i) {
        // Each item is padded to 120 characters with 'f'. Ten thousand items with their separators
        // need far more than one value, so the test covers many parts.
        std::string item = support::Format("C:\\Program Files (x86)\\Quorin\\Nivelmark\\data\\%05d\\", i);
        item.resize(120, 'f');
        items.push_back(item);
        all += (i == 0 ? "" : ";") + item;
    }
    for (const std::string& item : items) ASSERT_TRUE(AddUninstall(kKindCopy, item)) << item;
    // A later run meets old items again and adds one more.
    ResetJournalCache();
    // These repeats come from the first part, a middle part and the last part. Each must be found
    // in the registry after the reset and not be appended again.
    EXPECT_TRUE(AddUninstall(kKindCopy, items[0]));
    EXPECT_TRUE(AddUninstall(kKindCopy, items[4321]));
    EXPECT_TRUE(AddUninstall(kKindCopy, items.back()));
    items.push_back("C:\\one more");
    EXPECT_TRUE(AddUninstall(kKindCopy, items.back()));
    all += ";C:\\one more";

    EXPECT_EQ(ReadJournal(kKindCopy), all);
    const Values values = JournalValues();
    std::vector<std::string> stored;
    // Only "copy" values exist, so the number of values equals the number of parts. Looking up
    // each part number in turn would fail at any gap in the numbering.
    for (int part = 0; part < static_cast<int>(values.size()); ++part) {
        const auto found = values.find(PartValueName(kKindCopy, part));
        ASSERT_NE(found, values.end()) << "the values are numbered without gaps, missing " << part;
        // No part may pass the limit. Splitting each part on its own and getting back the original
        // item list proves that no item straddles two parts and that order is kept.
        EXPECT_LE(found->second.size(), kMaxPartLength) << found->first;
        for (const std::string& item : SplitItems(found->second)) stored.push_back(item);
    }
    EXPECT_EQ(stored, items);
}

TEST_F(JournalTest, AnotherJournalKeyIsReadAfresh) {
    // This key matches the journal key for path version 9.8, and it already holds "C:\z" from
    // outside the run.
    const std::string otherKey = "SOFTWARE\\Quorin\\NmTestJournal\\9.8\\uninstall-path";
    ASSERT_TRUE(support::registry::WriteString(Root::Machine, otherKey, "copy", "C:\\z"));
    EXPECT_TRUE(AddUninstall(kKindCopy, "C:\\a"));
    // Changing the path version changes the journal key. The cached state of the first key must
    // not be used for the second one, so "C:\a" is appended after "C:\z".
    run_state::SetVariableText(run_state::kVarPathVersion, "9.8");
    EXPECT_TRUE(AddUninstall(kKindCopy, "C:\\a"));
    EXPECT_EQ(ReadJournal(kKindCopy), "C:\\z;C:\\a");
    run_state::SetVariableText(run_state::kVarPathVersion, testing::kTestPathVersion);
    // Going back to the test path version reads the first key again, which holds only its own
    // item.
    EXPECT_EQ(ReadJournal(kKindCopy), "C:\\a");
}

TEST_F(JournalTest, AJournalKeyDeletedBehindItsBackIsMadeAgain) {
    EXPECT_TRUE(AddUninstall(kKindCopy, "C:\\a"));
    // The key is deleted while the cache still says "C:\a" is recorded. The next addition must
    // make the key again and write the item once more.
    ASSERT_TRUE(support::registry::DeleteKeyTree(Root::Machine, testing::kTestJournalKey));
    EXPECT_TRUE(AddUninstall(kKindCopy, "C:\\a"));
    EXPECT_EQ(JournalValues(), (Values{{"copy", "C:\\a"}}));
}

TEST_F(JournalTest, NothingRecordedReadsEmpty) {
    EXPECT_EQ(ReadJournal(kKindCopy), "");
    // An item of another kind does not show up in the copy journal.
    EXPECT_TRUE(AddUninstall(kKindRegisterService, "C:\\a.dll"));
    EXPECT_EQ(ReadJournal(kKindCopy), "");
}

TEST_F(JournalTest, AKeyThatCannotBeMadeIsLogged) {
    // Windows refuses key names longer than 255 characters.
    const std::string longName(300, 'n');
    // The product name variable is the main name that goes into the key name. At 300 characters it
    // makes a key name that cannot be created.
    run_state::SetVariableText(run_state::kVarProductName, longName);
    StartProtocol();
    EXPECT_FALSE(AddUninstall(kKindCopy, "C:\\a"));
    const std::string key = "SOFTWARE\\Quorin\\" + longName + "\\9.9\\uninstall-path";
    // The protocol is searched rather than compared, because other lines may come before the error
    // line. The error text is taken from the registry layer's last error.
    EXPECT_NE(Protocol().find("error<>: IDL_RegisteryMakeDir " + key + ": " +
                                  support::registry::LastError().text + "\n"),
              std::string::npos)
        << Protocol();
    EXPECT_EQ(support::registry::LastError().failure, support::registry::Failure::CreateKey);
}

TEST_F(JournalTest, AValueThatCannotBeWrittenIsLogged) {
    // Windows refuses value names longer than 16,383 characters.
    const std::string longKind(20'000, 'k');
    StartProtocol();
    EXPECT_FALSE(AddUninstall(longKind, "C:\\a"));
    EXPECT_NE(Protocol().find(std::string("error<>: IDL_RegisteryWriteDirectString ") + testing::kTestJournalKey +
                                  "\\" + longKind + ": " + support::registry::LastError().text + "\n"),
              std::string::npos);
    EXPECT_EQ(support::registry::LastError().failure, support::registry::Failure::SetValue);
}

}  // namespace
}  // namespace journal
