/*
 * Tests how the uninstall entry is built: reading a version text into four numbers and packing
 * them one per byte, formatting a product code from its bytes, rounding the installed size to KiB,
 * and the full ordered list of values under the entry's key. The fixture fills a fresh variable
 * table with the product's name, path version and the shared entry variables. It also fixes the
 * machine facts (product code, time, local date and size), so the values that would differ on each
 * writing become predictable.
 */
#include "jobs/uninstall_entry.h"

#include <gtest/gtest.h>

#include <ostream>

#include "jobs/uninstall_entry_cases.h"
#include "run_state/variables.h"

namespace jobs {

// Lets failures print values as words.
void PrintTo(const UninstallValue& value, std::ostream* out) {
    *out << '{' << value.name << ", ";
    // Text values print quoted, and numeric values print in hex.
    if (const auto* text = std::get_if<std::string>(&value.data)) {
        *out << ::testing::PrintToString(*text);
    } else {
        *out << "number 0x" << std::hex << std::get<std::uint32_t>(value.data) << std::dec;
    }
    *out << '}';
}

namespace {

struct VersionCase {
    const char* text;
    VersionNumbers numbers;
    std::uint32_t packed;
};

// Each number may follow blanks and carry a sign, an overflow clamps at int's maximum, and packing
// keeps each number's low byte. So 256 packs as 00, -1 as FF, and 99999999999 as FF; a leading
// letter yields all zeros.
TEST(UninstallEntry, VersionNumbersAreReadAsFourDecimalsAndPackedOnePerByte) {
    const VersionCase cases[] = {
        {"5.2", {5, 2, 0, 0}, 0x05020000},
        {"4.0.1.7", {4, 0, 1, 7}, 0x04000107},
        {"", {0, 0, 0, 0}, 0},
        {"7", {7, 0, 0, 0}, 0x07000000},
        {"5.2 beta", {5, 2, 0, 0}, 0x05020000},
        {"5.x.3", {5, 0, 0, 0}, 0x05000000},  // reading stops at the first mismatch
        {" 6. 3", {6, 3, 0, 0}, 0x06030000},  // each number may follow blanks
        {"6 .3", {6, 0, 0, 0}, 0x06000000},   // the dot may not
        {"1.2.3.4.5", {1, 2, 3, 4}, 0x01020304},
        {"10.255.256.1", {10, 255, 256, 1}, 0x0AFF0001},  // a number above 255 keeps its low byte only
        {"-1.+2", {-1, 2, 0, 0}, 0xFF020000},
        {"99999999999.1", {2147483647, 1, 0, 0}, 0xFF010000},
        {"v5.2", {0, 0, 0, 0}, 0},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseVersionNumbers(c.text), c.numbers);
        EXPECT_EQ(PackVersion(ParseVersionNumbers(c.text)), c.packed);
    }
}

// The first three groups come from little-endian fields, so bytes 78 56 34 12 print as 12345678,
// while the last eight bytes print in memory order.
TEST(UninstallEntry, GuidIsUpperCaseWithoutBracesFromItsMemoryLayout) {
    const GuidBytes guid = {0x78, 0x56, 0x34, 0x12, 0xBC, 0x9A, 0xF0, 0xDE,
                            0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    EXPECT_EQ(FormatGuid(guid), "12345678-9ABC-DEF0-0123-456789ABCDEF");
    EXPECT_EQ(FormatGuid(GuidBytes{}), "00000000-0000-0000-0000-000000000000");
}

class UninstallEntryValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        run_state::CreateVariableTable();
        run_state::SetVariableText(run_state::kVarProductName, "Nivelmark");
        run_state::SetVariableText(run_state::kVarPathVersion, "5.2");
        testing::SetUninstallEntryVariables();
        facts_.productCode = {0x78, 0x56, 0x34, 0x12, 0xBC, 0x9A, 0xF0, 0xDE,
                              0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
        // ProductID is expected as this count of seconds in full decimal, 5000000000, with no
        // truncation.
        facts_.timeSeconds = 5'000'000'000;  // beyond 32 bits
        facts_.localDate.tm_year = 2026 - 1900;
        facts_.localDate.tm_mon = 1;  // February
        facts_.localDate.tm_mday = 7;
        // This rounds up to 5121 KiB for EstimatedSize.
        facts_.installedBytes = 5 * 1024 * 1024 + 1;  // one byte more than 5 MiB
    }
    void TearDown() override { run_state::ReleaseVariableTable(); }

    UninstallEntryFacts facts_;
};

// The values of the machine's facts come last.
std::vector<UninstallValue> ExpectedValues() {
    // The shared values come first, then the product code, time, date and size from the facts, and
    // the two flags close the list. InstallDate gives year, month and day as eight digits, with
    // tm_mon counted from 0.
    std::vector<UninstallValue> values = testing::ExpectedUninstallEntryValues("Nivelmark", "5.2");
    values.push_back({"ProductCode", std::string("12345678-9ABC-DEF0-0123-456789ABCDEF")});
    values.push_back({"ProductID", std::string("5000000000")});
    values.push_back({"InstallDate", std::string("20260207")});
    values.push_back({"EstimatedSize", std::uint32_t{5 * 1024 + 1}});
    values.push_back({"NoModify", std::uint32_t{1}});
    values.push_back({"NoRepair", std::uint32_t{1}});
    return values;
}

// Sizes round up to whole KiB, so 1025 bytes is 2 KiB, and anything beyond 0xFFFFFFFF KiB is held
// at that maximum.
TEST(UninstallEntry, EstimatedSizeIsInKiBRoundedUp) {
    const struct {
        std::uint64_t bytes;
        std::uint32_t kib;
    } cases[] = {
        {0, 0},
        {1, 1},
        {1024, 1},
        {1025, 2},
        {314'572'800, 307'200},
        {0xFFFFFFFFull * 1024, 0xFFFFFFFF},
        {0xFFFFFFFFull * 1024 + 1, 0xFFFFFFFF},  // beyond a DWORD: the largest one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(EstimatedSizeKiB(c.bytes), c.kib);
    }
}

// The key ends in the registered product name, whose variable references expand and are joined by
// hyphens.
TEST_F(UninstallEntryValuesTest, KeyAndEveryValueInOrder) {
    EXPECT_EQ(UninstallEntryKey(), "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorin-Nivelmark-5.2");
    EXPECT_EQ(UninstallEntryValues(facts_), ExpectedValues());
}

TEST_F(UninstallEntryValuesTest, UpdatePageOnlyWhenItExpandsToAText) {
    for (const testing::UpdatePageCase& c : testing::kUpdatePageCases) {
        SCOPED_TRACE(c.name);
        // Rerunning SetUp keeps a variable set by the previous case from reaching this one.
        SetUp();  // a fresh table for each case
        if (c.updateUrl) run_state::SetVariableText(run_state::kVarUpdateUrl, c.updateUrl);
        std::vector<UninstallValue> expected = ExpectedValues();
        // When it is written, URLUpdateInfo comes after the two closing flags as the last value of
        // all.
        if (c.written) expected.push_back({"URLUpdateInfo", std::string(c.written)});
        EXPECT_EQ(UninstallEntryValues(facts_), expected);
    }
}

}  // namespace
}  // namespace jobs
