/*
 * Turns a LAGID or a system language id into a protocol language code, names that code for the
 * protocol, and writes the language's texts into the variable table as defaults. LanguageCode
 * picks the code, FindLanguage looks it up for both LanguageName and TablesFor, and
 * LoadLanguageTexts layers the chosen language's texts over the English ones. A language with no
 * tables of its own falls back to English. All writes go through WriteDefaults, so the order of
 * its calls decides which text an id ends up with.
 */
#include "wizard/language.h"

#include <span>

#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/format.h"

namespace wizard {
namespace {

struct Language {
    std::int32_t code;
    const char* name;
    const LanguageTables& (*tables)();  // null: English texts are shown
};

// Six entries (45, 46, 47, 358, 1005, 1006) have a name but no tables; they get a protocol name
// and English texts.
constexpr Language kLanguages[] = {
    {31, "nederlands", DutchTexts},
    {33, "french", FrenchTexts},
    {34, "spain", SpanishTexts},
    {39, "italiano", ItalianTexts},
    {44, "english", EnglishTexts},
    {45, "danish", nullptr},
    {46, "swedish", nullptr},
    {47, "norwegian", nullptr},
    {48, "polish", PolishTexts},
    {49, "german", GermanTexts},
    {351, "portuguese", PortugueseTexts},
    {358, "finnish", nullptr},
    {1003, "japanese", JapaneseTexts},
    {1004, "chinese", ChineseTexts},
    {1005, "korean", nullptr},
    {1006, "russian", nullptr},
};

struct PrimaryLanguage {
    std::uint32_t primary;
    std::int32_t code;
};

// Each code in this table has an entry in kLanguages. A primary language that is not listed makes
// LanguageCode return 0.
constexpr PrimaryLanguage kPrimaryLanguages[] = {
    {4, 1004},  // Chinese
    {6, 45},    // Danish
    {7, 49},    // German
    {9, 44},    // English
    {10, 34},   // Spanish
    {11, 358},  // Finnish
    {12, 33},   // French
    {16, 39},   // Italian
    {17, 1003}, // Japanese
    {18, 1005}, // Korean
    {19, 31},   // Dutch
    {20, 47},   // Norwegian
    {21, 48},   // Polish
    {22, 351},  // Portuguese
    {25, 1006}, // Russian
    {29, 46},   // Swedish
};

// The primary language is the low part of a Windows language identifier.
constexpr std::uint32_t kPrimaryLanguageMask = 0x3FF;

// Linear scan that returns the first match; code 0 and any unlisted code give null.
const Language* FindLanguage(std::int32_t code) {
    for (const Language& language : kLanguages) {
        if (language.code == code) return &language;
    }
    return nullptr;
}

void WriteDefaults(std::span<const TextEntry> table) {
    // Entries are written in table order, so a later duplicate id replaces an earlier one.
    for (const TextEntry& entry : table) run_state::SetVariableDefault(entry.id, entry.text, entry.encoding);
}

}  // namespace

std::int32_t LanguageCode(std::int32_t lagid, std::uint32_t systemLanguageId) {
    // Any nonzero LAGID wins, even one missing from kLanguages; 999 stays 999 and later gets an
    // unknown-language name and English texts.
    if (lagid != 0) return lagid;
    // Example: 0x0C07 & 0x3FF = 7, which the table maps to 49.
    const std::uint32_t primary = systemLanguageId & kPrimaryLanguageMask;
    for (const PrimaryLanguage& entry : kPrimaryLanguages) {
        if (entry.primary == primary) return entry.code;
    }
    return 0;
}

std::string LanguageName(std::int32_t code, std::uint32_t systemLanguageId) {
    if (const Language* language = FindLanguage(code)) return language->name;
    // Example: code 0 with system id 0x436 gives "unknown-language [0][0x436]", so the protocol
    // still shows what the system reported.
    return support::Format("unknown-language [%d][%#x]", code, systemLanguageId);
}

const LanguageTables* TablesFor(std::int32_t code) {
    const Language* language = FindLanguage(code);
    // The table function is called only when the language has one; otherwise the caller gets null.
    return language != nullptr && language->tables != nullptr ? &language->tables() : nullptr;
}

void LoadLanguageTexts(std::int32_t code, std::uint32_t systemLanguageId) {
    const LanguageTables& english = EnglishTexts();
    const LanguageTables* own = TablesFor(code);
    const LanguageTables& chosen = own != nullptr ? *own : english;

    // A translation may leave out a wizard text; the English one then stays.
    WriteDefaults(english.wizardTexts);
    // Comparing addresses tells whether English itself was chosen. English codec-offer texts are
    // not written here; LoadCodecOfferDefaults writes them.
    if (&chosen != &english) {
        WriteDefaults(chosen.wizardTexts);
        WriteDefaults(chosen.codecOfferTexts);
    }
    // Step tables are complete, so exactly one of them is written.
    WriteDefaults(chosen.stepTexts);

    // The second name comes from the tables actually used, so Danish (45) logs "danish" and then
    // "english".
    run_state::LogInfo(nullptr, "System language is %s, choose %s now.\n", LanguageName(code, systemLanguageId),
                       LanguageName(chosen.languageCode, systemLanguageId));
}

void LoadCodecOfferDefaults() { WriteDefaults(EnglishTexts().codecOfferTexts); }

}  // namespace wizard
