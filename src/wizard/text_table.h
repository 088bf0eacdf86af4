// The wizard's text tables: for each language, the texts of the wizard
// (ids 2..144), of the codec-offer page (156..162) and of the job steps
// (163..210). An id may appear twice in one table; the later entry wins.
#pragma once

#include <span>

#include "support/encoding.h"

namespace wizard {

struct TextEntry {
    int id;
    const char* text;
    support::SourceEncoding encoding = support::SourceEncoding::Utf8;
};

struct LanguageTables {
    int languageCode;  // 44 English, 49 German, ...
    std::span<const TextEntry> wizardTexts;
    std::span<const TextEntry> codecOfferTexts;
    std::span<const TextEntry> stepTexts;
};

// One function per language, each defined in texts/<language>.cpp.
const LanguageTables& EnglishTexts();
const LanguageTables& GermanTexts();
const LanguageTables& FrenchTexts();
const LanguageTables& ItalianTexts();
const LanguageTables& SpanishTexts();
const LanguageTables& DutchTexts();
const LanguageTables& PortugueseTexts();
const LanguageTables& PolishTexts();
const LanguageTables& JapaneseTexts();
const LanguageTables& ChineseTexts();

}  // namespace wizard
