/*
 * Fills the variable table's defaults in two layers: the engine's built-in table plus the user's
 * shell folders, then this product's own values. Both tables go through SetVariableDefault with
 * the encoding each entry names. Ids 1, 4, 26 and 60 appear in both tables, so the value that
 * remains depends on SetVariableDefault and on the order of the two calls.
 */
#include "setup/defaults.h"

#include "run_state/variables.h"
#include "wizard/language.h"

namespace setup {
namespace {

using support::SourceEncoding;

constexpr const char* kLegalNotice = "Copyright \xA9 Quorin. All rights reserved.\nNivelmark is a trademark of Quorin.";
constexpr const char* kPersonalPattern = "*.jpg;*.tif;*.avi;*.tga;*.gif;*.nvpj;*.dat;*.txt;*.xml;*.bat";

// encoding defaults to Ansi, so an entry that names no encoding is passed on as ANSI code page
// text.
struct Default {
    int id;
    const char* text;
    SourceEncoding encoding = SourceEncoding::Ansi;
};

// Texts containing %k sequences are passed to SetVariableDefault as written, unexpanded.
constexpr Default kBuiltInDefaults[] = {
    {1, "MyProgram"},
    {4, "1.0"},
    {60, "1.0"},
    {57, "de"},
    {24, "%k83"},
    {26, "unknown.exe"},
    {32, "uninstall.exe"},
    {34, "uninstall spcp PATHVERSION \"%k4\" MAINNAME \"%k1\"", SourceEncoding::Cp1252},
    {54, run_state::kMakerSupportAddress, SourceEncoding::Cp1252},
    {83, "Quorin"},
    {6, kLegalNotice, SourceEncoding::Cp1252},
    {5, "%k63 [%k60]"},
    {11, "%k83-%k1-%k4"},
    {12, "%k83 %k63 %k4"},
    {46, "%k63 %k4"},
    {33, "%k19\\%k32"},
    {89, "%k1-%k4"},
    {63, "%k1"},
    {75, "%k61\\%k1"},
    {76, "%k62\\%k1"},
    {48, "%k47\\%k1"},
    {56, "Install-Support"},
    {55, "Install-Support :: %k63 %k60"},
    {68, "%k35"},
    {69, "%k36"},
    {70, "%k37"},
    {64, "%k3"},
    {65, "%k7"},
    {66, "%k20"},
    {67, "%k21"},
};

constexpr Default kProductValues[] = {
    {1, "Nivelmark"},
    {26, "Nivelmark.exe"},
    {44, "https://www.quorin.example/"},
    {58, "https://www.quorin.example/service/nivelmark.html"},
    {71, "https://www.quorin.example/%k57/download.html"},
    {18, "current"},
    {4, "4.0"},
    {60, "4.0"},
    {50, kPersonalPattern},
    {53, kPersonalPattern},
};

// Entries are applied in table order, so within one table a later entry for the same id receives
// the last call.
void Apply(std::span<const Default> defaults) {
    for (const Default& d : defaults) run_state::SetVariableDefault(d.id, d.text, d.encoding);
}

}  // namespace

void SetBuiltInDefaults(const ShellFolders& folders) {
    Apply(kBuiltInDefaults);
    // The folders are UTF-8 already: the Windows layer reads them as wide
    // texts. They are literal: a "%" in a user's folder name stays one.
    const auto setFolder = [](int id, const std::string& folder) {
        // LiteralForExpansion keeps the folder from being expanded. The encoding is fixed at UTF-8
        // instead of the table's Ansi default.
        run_state::SetVariableDefault(id, run_state::LiteralForExpansion(folder), SourceEncoding::Utf8);
    };
    setFolder(run_state::kVarSysPersonalPath, folders.personal);
    setFolder(run_state::kVarSysAllAppDataPath, folders.commonAppData);
    setFolder(run_state::kVarSysUsrAppDataPath, folders.userAppData);
    setFolder(run_state::kVarSysAllDocumentsPath, folders.commonDocuments);
    setFolder(run_state::kVarSysUsrDesktopPath, folders.desktop);
    setFolder(run_state::kVarSysUsrStartmenuPath, folders.startMenuPrograms);
    // The codec-offer texts; the wizard texts of the default language come
    // with the language choice, which always lays the English table first.
    wizard::LoadCodecOfferDefaults();
}

void SetProductValues() { Apply(kProductValues); }

}  // namespace setup
