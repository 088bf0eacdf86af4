#include "setup/product_main.h"

#include "setup/arguments.h"
#include "setup/defaults.h"
#include "setup/options.h"
#include "setup/protocol.h"
#include "setup/run.h"
#include "setup/variables.h"
#include "setup/win32/machine.h"
#include "setup/win32/special_folders.h"
#include "wizard/language.h"
#include "wizard/win32/system_language.h"

namespace setup {

void ProductMain(std::string_view processCommandLine) {
    CreateVariableTable();
    ResetOptions();
    win32::WindowsMachine machine;

    SetBuiltInDefaults(win32::ReadSpecialFolders());
    SetProductValues();
    SetVariableNumber(kVarDstAppSize, kDefaultAppSize);
    SetVariableNumber(kVarDoModify, 1);

    ReadAllArguments(processCommandLine, machine);

    const std::uint32_t systemLanguage = wizard::win32::SystemLanguageId();
    const std::int32_t languageCode = wizard::LanguageCode(Options().languageCode, systemLanguage);
    SetVariableDefault(kVarLanguageTag, languageCode == 49 ? "de" : "gb");
    wizard::LoadLanguageTexts(languageCode, systemLanguage);
    ListVariables();

    PrepareProtocolCopy();
    ReleaseVariableTable();
}

}  // namespace setup
