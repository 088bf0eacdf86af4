/*
 * Tests how the wizard picks a language code from an explicit LAGID or from the system language
 * id, how it names that code, which codes have built-in text tables, and how those texts are
 * loaded into run-state variables. The LanguageTexts fixture gives each test a fresh variable
 * table and a protocol file in a scratch folder. The loading calls can then be checked both by
 * variable contents and by the single line they write to the protocol.
 */
#include "wizard/language.h"

#include <gtest/gtest.h>

#include "run_state/scratch_protocol_environment.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>

#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/encoding.h"

namespace wizard {
namespace {

// A non-zero LAGID is returned unchanged. For zero, the low ten bits of the system id select the
// code. Example: 0xC07 masks to 0x007, the same as 0x407, so both give 49, while 0x107 keeps 0x107
// and matches nothing, giving 0.
TEST(Language, CodeFromLagidOrSystemLanguage) {
    struct Case {
        std::int32_t lagid;
        std::uint32_t systemLanguageId;
        std::int32_t expected;
    };
    const Case cases[] = {
        {33, 0x407, 33},       // LAGID wins over the system
        {45, 0x409, 45},       // even for a language without own tables
        {12345, 0x407, 12345}, // taken without any check
        {-7, 0x407, -7},
        {0, 0x407, 49},        // LAGID 0 is as if it were absent
        {0, 0xC07, 49},        // the sublanguage (Austria) does not matter
        {0, 0x404, 1004},      {0, 0x804, 1004},  {0, 0x406, 45},  {0, 0x409, 44},   {0, 0x809, 44},
        {0, 0x40A, 34},        {0, 0xC0A, 34},    {0, 0x40B, 358}, {0, 0x40C, 33},   {0, 0x410, 39},
        {0, 0x411, 1003},      {0, 0x412, 1005},  {0, 0x413, 31},  {0, 0x414, 47},   {0, 0x415, 48},
        {0, 0x416, 351},       {0, 0x816, 351},   {0, 0x419, 1006}, {0, 0x41D, 46},
        {0, 0x408, 0},         // Greek has no code
        {0, 0x107, 0},         // the primary language has ten bits: this is not German
        {0, 0x0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "LAGID " << c.lagid << ", system " << std::hex << c.systemLanguageId);
        EXPECT_EQ(LanguageCode(c.lagid, c.systemLanguageId), c.expected);
    }
}

// Known codes get a fixed name whatever the system id. Any other code gets unknown-language with
// the code in decimal and the system id in lowercase hex; for example, 1007 with 0x41F gives
// [1007][0x41f].
TEST(Language, Names) {
    struct Case {
        std::int32_t code;
        std::uint32_t systemLanguageId;
        const char* expected;
    };
    const Case cases[] = {
        {31, 0x409, "nederlands"},  {33, 0x409, "french"},   {34, 0x409, "spain"},
        {39, 0x409, "italiano"},    {44, 0x407, "english"},  {45, 0x409, "danish"},
        {46, 0x409, "swedish"},     {47, 0x409, "norwegian"}, {48, 0x409, "polish"},
        {49, 0x409, "german"},      {351, 0x409, "portuguese"}, {358, 0x409, "finnish"},
        {1003, 0x409, "japanese"},  {1004, 0x409, "chinese"}, {1005, 0x409, "korean"},
        {1006, 0x409, "russian"},
        {0, 0x408, "unknown-language [0][0x408]"},
        {-1, 0x409, "unknown-language [-1][0x409]"},
        {1007, 0x41F, "unknown-language [1007][0x41f]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(LanguageName(c.code, c.systemLanguageId), c.expected);
    }
}

// Only these ten codes have tables of their own, each tagged with its own code. The others,
// including 0 and 45, give nullptr, and the later tests show English being loaded for them.
TEST(Language, TablesOfTheLanguagesWithOwnTexts) {
    for (std::int32_t code : {31, 33, 34, 39, 44, 48, 49, 351, 1003, 1004}) {
        SCOPED_TRACE(code);
        const LanguageTables* tables = TablesFor(code);
        ASSERT_NE(tables, nullptr);
        EXPECT_EQ(tables->languageCode, code);
    }
    for (std::int32_t code : {0, 45, 46, 47, 358, 1005, 1006, 50}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(TablesFor(code), nullptr);
    }
}

// A fresh variable table per test keeps texts loaded in one test out of the next; the protocol
// goes to protocol.txt in the scratch folder.
class LanguageTexts : public run_state::testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        run_state::CreateVariableTable();
        protocol_ = std::make_unique<run_state::testing::ScratchProtocolEnvironment>(root_);
        run_state::ProtocolStart(*protocol_, "protocol.txt");
    }
    void TearDown() override {
        run_state::ReleaseVariableTable();
        ScratchFolderTest::TearDown();
    }

    // The protocol without its byte-order mark and carriage returns (its
    // first entry is written in text mode).
    std::string ProtocolText() const {
        std::string text = protocol_->protocolText("protocol.txt");
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        return text;
    }

    // Every id of the table holds the table's text (the later entry of an id
    // winning), converted to UTF-8.
    static void ExpectVariablesHold(std::span<const TextEntry> table) {
        std::map<int, std::string> expected;
        // Each text is converted from its own encoding, so a table may mix encodings while the
        // comparison is always in UTF-8.
        for (const TextEntry& entry : table) expected[entry.id] = support::ToUtf8(entry.text, entry.encoding);
        for (const auto& [id, text] : expected) {
            SCOPED_TRACE("id " + std::to_string(id));
            EXPECT_EQ(run_state::GetVariableText(id), text);
        }
    }

    // Checks that the id has no text at all, not merely text that differs from the table.
    static void ExpectVariablesEmpty(std::span<const TextEntry> table) {
        for (const TextEntry& entry : table) {
            SCOPED_TRACE("id " + std::to_string(entry.id));
            EXPECT_FALSE(run_state::VariableHasText(entry.id));
        }
    }

private:
    std::unique_ptr<run_state::testing::ScratchProtocolEnvironment> protocol_;
};

TEST_F(LanguageTexts, GermanLoadsGermanTexts) {
    // All three German tables are loaded, and the protocol gets one line naming both the system
    // language and the chosen one.
    LoadLanguageTexts(49, 0x407);
    ExpectVariablesHold(GermanTexts().wizardTexts);
    ExpectVariablesHold(GermanTexts().codecOfferTexts);
    ExpectVariablesHold(GermanTexts().stepTexts);
    EXPECT_EQ(ProtocolText(), "System language is german, choose german now.\n");
}

TEST_F(LanguageTexts, LanguageWithoutTablesLoadsEnglish) {
    // Code 45 has no tables, so English is chosen, but the protocol still names the system
    // language from the code rather than from the fallback.
    LoadLanguageTexts(45, 0x406);
    ExpectVariablesHold(EnglishTexts().wizardTexts);
    ExpectVariablesHold(EnglishTexts().stepTexts);
    // The codec-offer texts belong to the built-in defaults, not to English.
    ExpectVariablesEmpty(EnglishTexts().codecOfferTexts);
    EXPECT_EQ(ProtocolText(), "System language is danish, choose english now.\n");
}

TEST_F(LanguageTexts, UnknownLanguageIsNamedWithTheSystemLanguage) {
    // The code is derived as in the first test: LAGID 0 with an unmapped system id gives 0, whose
    // name carries both numbers.
    LoadLanguageTexts(LanguageCode(0, 0x408), 0x408);
    ExpectVariablesHold(EnglishTexts().stepTexts);
    EXPECT_EQ(ProtocolText(), "System language is unknown-language [0][0x408], choose english now.\n");
}

TEST_F(LanguageTexts, CodecOfferDefaultsAreEnglish) {
    // Fills the codec-offer ids from the English table, which is the part LoadLanguageTexts leaves
    // empty for a language without tables.
    LoadCodecOfferDefaults();
    ExpectVariablesHold(EnglishTexts().codecOfferTexts);
}

TEST_F(LanguageTexts, GivenVariablesSurviveEveryTable) {
    // A wizard text, a codec-offer text and a step text, as the arguments set them.
    const int givenIds[] = {28, 158, 170};
    // Marking a variable as given protects it: no table load, for any language, and no codec
    // default overwrites it.
    for (int id : givenIds) {
        run_state::SetVariableText(id, "given " + std::to_string(id));
        run_state::SetVariableGiven(id);
    }
    // The codes cover English, German, another table language, a table language with a four-digit
    // code, a language without tables, and 0, so every load path runs.
    for (std::int32_t code : {44, 49, 33, 1003, 45, 0}) {
        SCOPED_TRACE(code);
        LoadLanguageTexts(code, 0x409);
        LoadCodecOfferDefaults();
        for (int id : givenIds) {
            SCOPED_TRACE("id " + std::to_string(id));
            EXPECT_EQ(run_state::GetVariableText(id), "given " + std::to_string(id));
        }
    }
}

}  // namespace
}  // namespace wizard
