// The product whose uninstall entry two tests describe, and the values its
// entry holds: one table for the entry's values alone (plain data) and for
// the registry job under Wine, which finds them in the registry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "jobs/uninstall_entry.h"
#include "run_state/variables.h"

namespace jobs::testing {

// Every variable the entry reads, but the product's name and path version:
// each test names its own product.
inline void SetUninstallEntryVariables() {
    run_state::SetVariableText(run_state::kVarMakerName, "Quorin");
    run_state::SetVariableText(run_state::kVarViewProductName, "Nivelmark Titler");
    run_state::SetVariableText(run_state::kVarRegProductName, "%k83-%k1-%k4");
    run_state::SetVariableText(run_state::kVarSysProductName, "%k83 %k63 %k4");
    run_state::SetVariableText(run_state::kVarDstAppPath, "C:\\Program Files\\Quorin");
    run_state::SetVariableText(run_state::kVarDstEnterAppPath, "%k9\\%k1");
    run_state::SetVariableText(run_state::kVarUninstallName, "nivelmark-setup.exe");
    run_state::SetVariableText(run_state::kVarUninstallPath, "%k19\\%k32");
    run_state::SetVariableText(run_state::kVarUninstallOption, "uninstall spcp PATHVERSION \"%k4\" MAINNAME \"%k1\"");
    run_state::SetVariableText(run_state::kVarSupportMail, "support@quorin.example");
    run_state::SetVariableText(run_state::kVarHomepage, "https://quorin.example/");
    run_state::SetVariableText(run_state::kVarProductVersion, "5.2");
}

// The entry's values in their order, up to the three that differ on each
// writing ("ProductCode", "ProductID", "InstallDate") and the installation's
// size, which follow; "NoModify" and "NoRepair" end the entry.
inline std::vector<UninstallValue> ExpectedUninstallEntryValues(const std::string& product,
                                                                const std::string& pathVersion) {
    const std::string uninstaller = "C:\\Program Files\\Quorin\\" + product + "\\nivelmark-setup.exe";
    return {
        {"DisplayName", "Quorin Nivelmark Titler " + pathVersion},
        {"UninstallString", "\"" + uninstaller + "\" uninstall spcp PATHVERSION \"" + pathVersion +
                                "\" MAINNAME \"" + product + "\""},
        {"QuietUninstallString", "\"" + uninstaller + "\" uninstall spcp PATHVERSION \"" + pathVersion +
                                     "\" MAINNAME \"" + product + "\" unattended"},
        {"UninstallPath", uninstaller},
        {"DisplayIcon", uninstaller},
        {"InstallLocation", std::string("C:\\Program Files\\Quorin")},
        {"Publisher", std::string("Quorin GmbH")},
        {"Contact", std::string("support@quorin.example")},
        {"HelpLink", std::string("https://quorin.example/")},
        {"DisplayVersion", std::string("5.2")},
        {"VersionMajor", std::uint32_t{5}},
        {"VersionMinor", std::uint32_t{2}},
        {"Version", std::uint32_t{0x05020000}},
    };
}

// "URLUpdateInfo" is written only when the update page expands to a text.
struct UpdatePageCase {
    const char* name;
    const char* updateUrl;  // null: the variable is not set
    const char* written;    // null: no "URLUpdateInfo"
};

inline constexpr UpdatePageCase kUpdatePageCases[] = {
    {"unset", nullptr, nullptr},
    {"empty", "", nullptr},
    {"a reference to nothing", "%k250", nullptr},
    {"an address", "%k44update", "https://quorin.example/update"},
};

}  // namespace jobs::testing
