// The program's own argument template and the order in which its three
// sources are applied: "ops.txt", a SCRIPT file, the command line.
#pragma once

#include <string>
#include <string_view>

#include "run_state/args_file.h"
#include "run_state/args_parser.h"
#include "setup/machine.h"

namespace setup {

// The template, item by item; the slot of a keyword is its position.
extern const char* const kProgramTemplate;

enum ProgramSlot : std::size_t {
    kArgScript, kArgAppSize, kArgDry, kArgDir, kArgSpcp, kArgUninstall, kArgInstall, kArgUpdate, kArgPage,
    kArgCpApp, kArgPremiere, kArgMediaStudio, kArgVideoStudio, kArgAllPkt, kArgProductName, kArgProductVersion,
    kArgUpdateWelcomeTitle, kArgUpdateWelcomeInfo, kArgSrcAppPath, kArgRexEdit, kArgPersonalPath, kArgAllPlugs,
    kArgSrcCopy, kArgDstCopy, kArgCopyPattern, kArgLagId, kArgUpdateUrl, kArgHideUpdateUrl, kArgPathVersion,
    kArgExtraPack, kArgSrcAllAppDataPath, kArgSrcAllDocumentsPath, kArgDstAllAppDataPath, kArgDstAllDocumentsPath,
    kArgShortcutViewName1, kArgShortcutPath1, kArgShortcutAttr1, kArgDirectShow, kArgSilent, kArgPinEdition,
    kArgPinStudio, kArgRemRefImages, kArgEdius, kArgRegNvpj, kArgMainName, kArgAdmin, kArgShortcutAttr0,
    kArgEnableUndo, kArgAvidXpress, kArgExtraPackName, kArgExtraPackMinVer, kArgExtraPackMaxVer, kArgMustMinVer,
    kArgAskCustomer, kArgHideStartButton, kArgMagixDelux, kArgCorel, kArgUnattended, kArgInstallDir,
    kProgramSlotCount
};

// Sends the parser's texts for the standard streams into the protocol.
class ProtocolArgsSink final : public run_state::ArgsMessageSink {
public:
    void errorText(std::string_view text) override;
    void outputText(std::string_view text) override;
};

// Copies the given slots into variables and option flags in one pass.
void ApplyArguments(const run_state::ArgsParse& parse, Machine& machine);
// Reads and applies an arguments file; false when it cannot be read.
bool ReadArgsFileInto(const std::string& path, Machine& machine);
// "ops.txt" (current or program folder), then the command line, with a
// SCRIPT file read before the command line's values are applied. False
// when one of them cannot be read; the run's outcome records it.
bool ReadAllArguments(std::string_view processCommandLine, Machine& machine);
// True when a command line that cannot be read still names UNATTENDED: such
// a run must not fall back to windows either.
bool CommandLineNamesUnattended(std::string_view processCommandLine);

}  // namespace setup
