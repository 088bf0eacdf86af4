// Every language's tables hold the same texts as the English ones, and every
// translation keeps the English text's format conversions and references:
// a conversion lost or reordered would print the wrong argument.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/encoding.h"
#include "wizard/text_table.h"

namespace wizard {
namespace {

struct Language {
    const char* name;
    const LanguageTables& (*tables)();
    int code;
};

constexpr Language kLanguages[] = {
    {"english", EnglishTexts, 44},
    {"german", GermanTexts, 49},
    {"french", FrenchTexts, 33},
    {"italian", ItalianTexts, 39},
    {"spanish", SpanishTexts, 34},
    {"dutch", DutchTexts, 31},
    {"portuguese", PortugueseTexts, 351},
    {"polish", PolishTexts, 48},
    {"japanese", JapaneseTexts, 1003},
    {"chinese", ChineseTexts, 1004},
};

// The wizard ids of every language; 21 and 31 are written twice.
std::multiset<int> ExpectedWizardIds() {
    std::multiset<int> ids = {2,  3,  7,  8,  15, 16, 17, 20, 21, 21, 22, 23,
                              25, 27, 28, 29, 30, 31, 31, 45, 56, 67, 72, 93};
    for (int id = 35; id <= 43; ++id) ids.insert(id);
    for (int id = 99; id <= 144; ++id) ids.insert(id);
    return ids;
}

std::multiset<int> IdRange(int first, int last) {
    std::multiset<int> ids;
    for (int id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

std::multiset<int> IdsOf(std::span<const TextEntry> table) {
    std::multiset<int> ids;
    for (const TextEntry& entry : table) ids.insert(entry.id);
    return ids;
}

// The texts as the variable table receives them: UTF-8, the later entry of
// an id winning.
std::map<int, std::string> EffectiveTexts(std::span<const TextEntry> table) {
    std::map<int, std::string> texts;
    for (const TextEntry& entry : table) texts[entry.id] = support::ToUtf8(entry.text, entry.encoding);
    return texts;
}

struct Conversions {
    std::vector<std::string> formats;  // in order: each takes the next argument
    std::multiset<int> references;     // %k<number>: order does not matter
};

// Scans like the formatter: '%', flags, width, precision, size, then any one
// character is the conversion (so a stray "% " in a translation shows up).
Conversions ScanConversions(std::string_view text) {
    Conversions found;
    std::size_t pos = 0;
    while ((pos = text.find('%', pos)) != std::string_view::npos) {
        const std::size_t start = pos++;
        const auto skipWhile = [&](std::string_view chars) {
            while (pos < text.size() && chars.find(text[pos]) != std::string_view::npos) ++pos;
        };
        skipWhile("#-0");
        skipWhile("0123456789*");
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            skipWhile("0123456789*");
        }
        if (text.substr(pos, 2) == "ll") {
            pos += 2;
        } else {
            skipWhile("lLw");
        }
        if (pos >= text.size()) {
            found.formats.emplace_back(text.substr(start));
            break;
        }
        const char letter = text[pos++];
        const std::size_t digits = pos;
        if (letter == 'k') {
            skipWhile("0123456789");
            if (pos > digits) {
                found.references.insert(std::stoi(std::string(text.substr(digits, pos - digits))));
                continue;
            }
        }
        found.formats.emplace_back(text.substr(start, pos - start));
    }
    return found;
}

TEST(TextTables, ConversionScanner) {
    const Conversions found = ScanConversions("%k63 %#s %LD 100%% %0.1f %k4 %k63 %-5ld%k%");
    EXPECT_EQ(found.formats, (std::vector<std::string>{"%#s", "%LD", "%%", "%0.1f", "%-5ld", "%k", "%"}));
    EXPECT_EQ(found.references, (std::multiset<int>{4, 63, 63}));
    EXPECT_EQ(ScanConversions("50 % off").formats, std::vector<std::string>{"% "});
}

void ExpectSameConversions(const std::map<int, std::string>& english, const std::map<int, std::string>& translated) {
    for (const auto& [id, text] : translated) {
        SCOPED_TRACE("id " + std::to_string(id));
        const auto original = english.find(id);
        ASSERT_NE(original, english.end());
        const Conversions expected = ScanConversions(original->second);
        const Conversions actual = ScanConversions(text);
        EXPECT_EQ(actual.formats, expected.formats) << text;
        EXPECT_EQ(actual.references, expected.references) << text;
    }
}

void ExpectValidTexts(std::span<const TextEntry> table) {
    for (const TextEntry& entry : table) {
        SCOPED_TRACE("id " + std::to_string(entry.id));
        ASSERT_NE(entry.text, nullptr);
        const std::string text = support::ToUtf8(entry.text, entry.encoding);
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(support::IsValidUtf8(text)) << text;
    }
}

TEST(TextTables, EveryLanguageHoldsTheEnglishTexts) {
    const LanguageTables& english = EnglishTexts();
    const std::map<int, std::string> englishWizard = EffectiveTexts(english.wizardTexts);
    const std::map<int, std::string> englishCodec = EffectiveTexts(english.codecOfferTexts);
    const std::map<int, std::string> englishSteps = EffectiveTexts(english.stepTexts);

    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        const LanguageTables& tables = language.tables();
        EXPECT_EQ(tables.languageCode, language.code);
        EXPECT_EQ(IdsOf(tables.wizardTexts), ExpectedWizardIds());
        EXPECT_EQ(IdsOf(tables.codecOfferTexts), IdRange(156, 162));
        EXPECT_EQ(IdsOf(tables.stepTexts), IdRange(163, 210));

        for (const auto table : {tables.wizardTexts, tables.codecOfferTexts, tables.stepTexts}) {
            ExpectValidTexts(table);
        }
        const std::map<int, std::string> wizard = EffectiveTexts(tables.wizardTexts);
        ExpectSameConversions(englishWizard, wizard);
        ExpectSameConversions(englishCodec, EffectiveTexts(tables.codecOfferTexts));
        ExpectSameConversions(englishSteps, EffectiveTexts(tables.stepTexts));

        // The agreement is a full document, not a placeholder. Counted in
        // bytes: Japanese and Chinese say the same in far fewer characters.
        const auto agreement = wizard.find(8);
        ASSERT_NE(agreement, wizard.end());
        EXPECT_GE(agreement->second.size(), 2500u);
    }
}

// The finish texts wish success with the product itself; 21 and 31 are
// written twice, and the wording that wins is the one that says so.
TEST(TextTables, EnglishFinishTextsNameTheProduct) {
    const std::map<int, std::string> texts = EffectiveTexts(EnglishTexts().wizardTexts);
    for (int id : {21, 31, 67}) {
        SCOPED_TRACE("id " + std::to_string(id));
        ASSERT_TRUE(texts.contains(id));
        EXPECT_TRUE(texts.at(id).ends_with("\n\nWe hope you have great-success with %k63!\n\nYour Quorin team!"))
            << texts.at(id);
    }
}

}  // namespace
}  // namespace wizard
