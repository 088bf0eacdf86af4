// The user's language: the language code in force, its name for the
// protocol, and loading its texts into the variable table.
#pragma once

#include <cstdint>
#include <string>

#include "wizard/text_table.h"

namespace wizard {

constexpr std::int32_t kEnglishLanguage = 44;

// A LAGID other than 0 is taken as it is, without any check; otherwise the
// primary language of the system language id decides (0 when unknown).
std::int32_t LanguageCode(std::int32_t lagid, std::uint32_t systemLanguageId);

// The protocol's name of a language code; codes without a name are shown
// with the system language id, which explains where they came from.
std::string LanguageName(std::int32_t code, std::uint32_t systemLanguageId);

// The tables of a language that has its own, else null.
const LanguageTables* TablesFor(std::int32_t code);

// English wizard texts first, the language's own over them, then one step
// table; a variable that the arguments gave keeps its text.
void LoadLanguageTexts(std::int32_t code, std::uint32_t systemLanguageId);

// The English texts of the codec-offer page, part of the built-in defaults.
void LoadCodecOfferDefaults();

}  // namespace wizard
