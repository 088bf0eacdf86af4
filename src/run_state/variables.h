// The run's variable table: 264 numbered slots (1..263 valid, 0 stays
// empty), each a UTF-8 text, a number and the mark that the arguments gave
// it. Any text may refer to a variable as "%k" and its number; ExpandText
// resolves such references, and those of the texts they bring, in turn.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "support/encoding.h"
#include "support/format.h"

namespace run_state {

// The maker's support address: variable 54's default, and where the support
// mail goes when nothing else was set.
constexpr const char* kMakerSupportAddress = "support@quorin.example";

constexpr int kFirstVariable = 1;
constexpr int kLastVariable = 263;
constexpr int kVariableSlots = 264;

// Identifiers other Parts of the program use by name.
enum VariableId : int {
    kVarProductName = 1,
    kVarPathVersion = 4,
    kVarProductAndVersion = 5,
    kVarLegalNotice = 6,
    kVarDstAppPath = 9,
    kVarDstAppSize = 10,
    kVarRegProductName = 11,
    kVarSysProductName = 12,
    kVarInstallMode = 13,
    kVarDoModify = 14,
    kVarSrcAppPath = 18,
    kVarDstEnterAppPath = 19,
    kVarStartmenuEnterPath = 24,
    kVarStartmenuAppName = 25,
    kVarKickstartExeName = 26,
    kVarWelcomeUpdateTitle = 28,
    kVarWelcomeUpdateInfo = 29,
    kVarUninstallName = 32,
    kVarUninstallPath = 33,
    kVarUninstallOption = 34,
    kVarHomepage = 44,
    kVarDesktopAppName = 46,
    kVarSysPersonalPath = 47,
    kVarAppPersonalPath = 48,
    kVarSrcPersonalPath = 49,
    kVarSrcPersonalPattern = 50,
    kVarSrcRawCopyPath = 51,
    kVarDstRawCopyPath = 52,
    kVarSrcRawCopyPattern = 53,
    kVarSupportMail = 54,
    kVarSupportSubject = 55,
    kVarSupportTitle = 56,
    kVarLanguageTag = 57,
    kVarUpdateUrl = 58,
    kVarProductVersion = 60,
    kVarSysAllAppDataPath = 61,
    kVarSysAllDocumentsPath = 62,
    kVarViewProductName = 63,
    kVarDownloadUrl = 71,
    kVarSrcAllAppDataPath = 73,
    kVarSrcAllDocumentsPath = 74,
    kVarDstAllAppDataPath = 75,
    kVarDstAllDocumentsPath = 76,
    kVarShortcutViewName1 = 77,
    kVarShortcutPath1 = 78,
    kVarShortcutAttr1 = 79,
    kVarSysUsrDesktopPath = 80,
    kVarSysUsrStartmenuPath = 81,
    kVarReqWinMedia = 82,
    kVarMakerName = 83,
    kVarExtraPackName = 84,
    kVarEnableUndo = 85,
    kVarExtraPackMinVer = 86,
    kVarExtraPackMaxVer = 87,
    kVarMustMinVer = 88,
    kVarProductDirName = 89,
    kVarSysUsrAppDataPath = 90,
    kVarManualShortcutName = 93,
    kVarCodecExplanation = 162,
};

// Creates the empty table (all slots empty, numbers 0); releases an old one.
void CreateVariableTable();
void ReleaseVariableTable();

// Identifiers outside 1..263 are ignored by the setters.
void SetVariableText(int id, std::string_view text, support::SourceEncoding encoding = support::SourceEncoding::Utf8);
// As SetVariableText, but leaves a variable that the arguments gave alone.
void SetVariableDefault(int id, std::string_view text,
                        support::SourceEncoding encoding = support::SourceEncoding::Ansi);
void SetVariableNumber(int id, std::int32_t number);
void SetVariableGiven(int id, bool given = true);

template <typename... Args>
void SetVariableFormatted(int id, std::string_view format, const Args&... args) {
    SetVariableText(id, support::Format(format, args...), support::SourceEncoding::Utf8);
}

// The raw text (slot 0's empty text for identifiers outside 1..263).
const std::string& GetVariableText(int id);
bool VariableHasText(int id);
std::int32_t GetVariableNumber(int id);
bool IsVariableGiven(int id);

// "**wrong**" for an identifier outside 1..263, "**NULL**" for a variable
// without text; otherwise the variable's text expanded.
std::string ExpandVariable(int id);
// One pass of the formatter in which each "%k<n>" stands for variable n
// expanded in turn; "%%" becomes "%". The result is literal: expanding it
// again would read its "%" as a conversion.
std::string ExpandText(std::string_view text);

// A literal text (a path from the machine, a recorded item) written so that
// its expansion gives it back unchanged: every "%" doubled.
std::string LiteralForExpansion(std::string_view text);

// Formats with the variable conversions (%k, %y, %K1) beside the standard ones.
std::string FormatWithVariables(std::string_view format, std::span<const support::FormatArg> args);
template <typename... Args>
std::string FormatVariables(std::string_view format, const Args&... args) {
    const support::FormatArg packed[] = {support::FormatArg(args)..., support::FormatArg()};
    return FormatWithVariables(format, std::span<const support::FormatArg>(packed, sizeof...(Args)));
}

// Writes the listing of the named variables to the protocol.
void ListVariables();

}  // namespace run_state
