/*
 * Turns the program's arguments into run variables and option flags. ReadAllArguments takes the
 * sources in a fixed order: an "ops.txt", then a SCRIPT file, then the command line's own values,
 * so a later source overrides an earlier one. Each source is parsed against kProgramTemplate into
 * an ArgsParse. ApplyArguments then writes that parse into the shared variable table and into the
 * RunOptions from Options(). Parser messages reach the protocol through ProtocolArgsSink.
 */
#include "setup/arguments.h"

#include "run_state/args_scanner.h"
#include "run_state/protocol.h"
#include "run_state/run_outcome.h"
#include "run_state/variables.h"
#include "setup/options.h"
#include "support/encoding.h"
#include "support/path_text.h"

namespace setup {

// The items must stay in the order of the ProgramSlot enum; both have 59 entries. An item's
// position is the slot ApplyArguments reads, so a new keyword needs its slot at the same place.
const char* const kProgramTemplate =
    "SCRIPT/K,APPSIZE/K/N,DRY/S,DIR/K,SPCP/S,UNINSTALL/S,INSTALL/S,UPDATE/S,PAGE/K/N,CPAPP/S,PREMIERE/S,"
    "MEDIASTUDIO/S,VIDEOSTUDIO/S,ALLPKT/S,PRODUCTNAME/K,PRODUCTVERSION/K,UPDATEWELCOMETITLE/K,"
    "UPDATEWELCOMEINFO/K,SRCAPPPATH/K,REXEDIT/S,PERSONALPATH/K,ALLPLUGS/S,SRCCOPY/K,DSTCOPY/K,COPYPATTERN/K,"
    "LAGID/K/N,UPDATEURL/K,HIDEUPDATEURL/S,PATHVERSION/K,EXTRAPACK/S,SRCALLAPPDATAPATH/K,SRCALLDOCUMENTSPATH/K,"
    "DSTALLAPPDATAPATH/K,DSTALLDOCUMENTSPATH/K,ShortcutViewName1/K,ShortcutPath1/K,ShortcutAttr1/K,DIRECTSHOW/S,"
    "SILENT/S,PINEDITION/S,PINSTUDIO/S,REMREFIMAGES/S,EDIUS/S,REGNVPJ/S,MAINNAME/K,ADMIN/S,ShortcutAttr0/K,"
    "ENABLEUNDO/S,AVIDXPRESS/S,ExtraPackName/K,ExtraPackMinVer/K,ExtraPackMaxVer/K,MustMinVer/K,AskCustomer/S,"
    "HideStartButton/S,MAGIXDELUX/S,COREL/S,UNATTENDED/S,INSTALLDIR/K";

namespace {

constexpr const char* kOpsFileName = "ops.txt";
// Written as a plain value, not marked given, so a later source can still replace it.
constexpr const char* kDefaultShortcutAttr1 = "s,d";

// Text keywords and the variable each fills.
struct TextKeyword {
    ProgramSlot slot;
    int variable;
};

// Each given text slot is stored in its variable and marked given. MAINNAME fills kVarProductName,
// while PRODUCTNAME fills a different variable.
constexpr TextKeyword kTextKeywords[] = {
    {kArgProductName, run_state::kVarViewProductName},
    {kArgProductVersion, run_state::kVarProductVersion},
    {kArgUpdateWelcomeTitle, run_state::kVarWelcomeUpdateTitle},
    {kArgUpdateWelcomeInfo, run_state::kVarWelcomeUpdateInfo},
    {kArgSrcAppPath, run_state::kVarSrcAppPath},
    {kArgPersonalPath, run_state::kVarSrcPersonalPath},
    {kArgSrcCopy, run_state::kVarSrcRawCopyPath},
    {kArgDstCopy, run_state::kVarDstRawCopyPath},
    {kArgCopyPattern, run_state::kVarSrcRawCopyPattern},
    {kArgUpdateUrl, run_state::kVarUpdateUrl},
    {kArgPathVersion, run_state::kVarPathVersion},
    {kArgSrcAllAppDataPath, run_state::kVarSrcAllAppDataPath},
    {kArgSrcAllDocumentsPath, run_state::kVarSrcAllDocumentsPath},
    {kArgDstAllAppDataPath, run_state::kVarDstAllAppDataPath},
    {kArgDstAllDocumentsPath, run_state::kVarDstAllDocumentsPath},
    {kArgShortcutViewName1, run_state::kVarShortcutViewName1},
    {kArgShortcutPath1, run_state::kVarShortcutPath1},
    {kArgShortcutAttr1, run_state::kVarShortcutAttr1},
    {kArgMainName, run_state::kVarProductName},
    {kArgExtraPackName, run_state::kVarExtraPackName},
    {kArgExtraPackMinVer, run_state::kVarExtraPackMinVer},
    {kArgExtraPackMaxVer, run_state::kVarExtraPackMaxVer},
    {kArgMustMinVer, run_state::kVarMustMinVer},
    {kArgInstallDir, run_state::kVarDstEnterAppPath},
};

// Mode keywords in the order of their precedence: a later one wins.
struct ModeKeyword {
    ProgramSlot slot;
    std::int32_t mode;
};

// ApplyArguments walks this list in order, and each switch that is on overwrites the install mode.
// With both INSTALL and UPDATE on, the mode ends as 3.
constexpr ModeKeyword kModeKeywords[] = {
    {kArgUninstall, 2},
    {kArgInstall, 1},
    {kArgUpdate, 3},
    {kArgExtraPack, 4},
};

// ALLPLUGS and ALLPKT: every family, After Effects and Sony Vegas too.
void SetAllHosts(HostFlags& hosts) {
    hosts.premiere = hosts.corel = hosts.rexEdit = hosts.edius = hosts.directShow = true;
    hosts.pinnacleStudio = hosts.pinnacleEdition = hosts.avidXpress = hosts.magix = true;
    hosts.afterEffects = hosts.sony = true;
}

// Values come from the command line (UTF-8) or from arguments files, which
// this program writes in UTF-8; a hand-written file in the ANSI code page
// is recognised by its invalid UTF-8 and converted.
void SetGivenText(int variable, const std::string& text) {
    // A text that passes IsValidUtf8 is stored as UTF-8; any other text is stored as the ANSI code
    // page.
    const auto encoding = support::IsValidUtf8(text) ? support::SourceEncoding::Utf8 : support::SourceEncoding::Ansi;
    run_state::SetVariableText(variable, text, encoding);
    // Marking the variable given is what later steps test, such as the ShortcutAttr1 fallback
    // below and SetDestination, which then keeps an INSTALLDIR folder.
    run_state::SetVariableGiven(variable);
}

// Case-insensitive search for one lowercase letter: subtracting the distance from 'a' to 'A' gives
// its uppercase form. So 'd' matches both "s,D" and "d".
bool HasLetter(const std::string& text, char lower) {
    for (char c : text) {
        if (c == lower || c == lower - ('a' - 'A')) return true;
    }
    return false;
}

}  // namespace

// Both sinks pass the text as a %s argument, so a percent sign in a parser message is not read as
// a format directive.
void ProtocolArgsSink::errorText(std::string_view text) { run_state::LogError("", "%s", text); }
void ProtocolArgsSink::outputText(std::string_view text) { run_state::LogPlain(nullptr, "%s", text); }

void ApplyArguments(const run_state::ArgsParse& parse, Machine& machine) {
    RunOptions& options = Options();
    const auto given = [&](ProgramSlot slot) { return parse.slot(slot).given; };
    // A switch counts only when it is given with a nonzero number.
    const auto on = [&](ProgramSlot slot) { return given(slot) && parse.slot(slot).number != 0; };
    const auto number = [&](ProgramSlot slot) { return parse.slot(slot).number; };
    const auto text = [&](ProgramSlot slot) -> const std::string& { return parse.slot(slot).text; };

    if (given(kArgAppSize)) run_state::SetVariableNumber(run_state::kVarDstAppSize, number(kArgAppSize));
    if (on(kArgDry)) run_state::SetVariableNumber(run_state::kVarDoModify, 0);
    if (given(kArgDir)) {
        // The directory changes at once: later keywords of the same pass
        // already see it.
        if (machine.changeDirectory(text(kArgDir))) {
            run_state::LogPlain(nullptr, "Change dir to %#s\n", text(kArgDir));
        } else {
            run_state::LogError("", "Cannot chdir to %#s\n", text(kArgDir));
        }
    }
    if (on(kArgSpcp)) options.relaunchFromEntry = true;
    for (const ModeKeyword& mode : kModeKeywords) {
        if (on(mode.slot)) run_state::SetVariableNumber(run_state::kVarInstallMode, mode.mode);
    }
    // A PAGE of zero or less is ignored, and the earlier start page stays.
    if (given(kArgPage) && number(kArgPage) > 0) options.startPage = number(kArgPage);
    if (on(kArgCpApp)) options.copyApplication = true;
    if (on(kArgPremiere)) options.hosts.premiere = true;
    // ALLPKT turns on every host family and also application copying; ALLPLUGS turns on only the
    // families.
    if (on(kArgAllPkt)) {
        SetAllHosts(options.hosts);
        options.copyApplication = true;
    }
    if (on(kArgAllPlugs)) SetAllHosts(options.hosts);
    if (on(kArgRexEdit)) options.hosts.rexEdit = true;
    if (given(kArgLagId)) options.languageCode = number(kArgLagId);
    if (on(kArgHideUpdateUrl)) options.hideUpdateUrl = true;
    if (on(kArgDirectShow)) options.hosts.directShow = true;
    if (on(kArgSilent)) options.silent = true;
    if (on(kArgUnattended)) options.unattended = options.silent = true;
    if (on(kArgPinEdition)) options.hosts.pinnacleEdition = true;
    if (on(kArgPinStudio)) options.hosts.pinnacleStudio = true;
    if (on(kArgRemRefImages)) options.removeReferenceImages = true;
    if (on(kArgEdius)) options.hosts.edius = true;
    if (on(kArgRegNvpj)) options.registerProjectType = true;
    if (on(kArgAdmin)) options.administratorCheck = true;
    // Both flags are overwritten whenever ShortcutAttr0 is given: "d" alone turns the desktop
    // shortcut on and the start menu shortcut off.
    if (given(kArgShortcutAttr0)) {
        options.desktopShortcut = HasLetter(text(kArgShortcutAttr0), 'd');
        options.startMenuShortcut = HasLetter(text(kArgShortcutAttr0), 's');
    }
    if (on(kArgEnableUndo)) run_state::SetVariableNumber(run_state::kVarEnableUndo, 1);
    if (on(kArgAvidXpress)) options.hosts.avidXpress = true;
    if (on(kArgAskCustomer)) options.askCustomer = true;
    if (on(kArgHideStartButton)) options.hideStartButton = true;
    if (on(kArgMagixDelux)) options.hosts.magix = true;
    if (on(kArgCorel)) options.hosts.corel = true;

    // Text keywords are applied after DIR, so they already run in the changed directory.
    for (const TextKeyword& keyword : kTextKeywords) {
        if (given(keyword.slot)) SetGivenText(keyword.variable, text(keyword.slot));
    }
    if (given(kArgInstallDir)) options.installDirectoryGiven = true;
    // This check spans sources: a ShortcutAttr1 from "ops.txt" or a SCRIPT file marks the variable
    // given. A later pass without it then keeps that value instead of the default.
    if (!given(kArgShortcutAttr1) && !run_state::IsVariableGiven(run_state::kVarShortcutAttr1))
        run_state::SetVariableText(run_state::kVarShortcutAttr1, kDefaultShortcutAttr1, support::SourceEncoding::Utf8);
}

bool ReadArgsFileInto(const std::string& path, Machine& machine) {
    run_state::LogInfo(nullptr, "Read Args-File %#S\n", path);
    ProtocolArgsSink sink;
    // File reads go through the Machine, so a fake machine can supply the file contents.
    const run_state::ArgsFileReader reader = [&machine](const std::string& file, std::string& bytes) {
        return machine.readFile(file, bytes);
    };
    const std::unique_ptr<run_state::ArgsParse> parse =
        run_state::ReadArgsFile(path, reader, kProgramTemplate, kProgramSlotCount, &sink);
    if (!parse) {
        run_state::LogError("", "Cannot read args from %s\n", path);
        return false;
    }
    ApplyArguments(*parse, machine);
    return true;
}

bool ReadAllArguments(std::string_view processCommandLine, Machine& machine) {
    bool allRead = true;
    // The current directory is tried first. The program folder is used only when it holds the
    // file, and the run then stays in that folder for the remaining sources.
    bool found = machine.exists(kOpsFileName);
    if (!found) {
        const std::string programDirectory = machine.programDirectory();
        if (!programDirectory.empty() && machine.exists(support::path::Join(programDirectory, kOpsFileName))) {
            run_state::LogPlain(nullptr, "Change dir to %#s\n", programDirectory);
            found = machine.changeDirectory(programDirectory);
        }
    }
    // A failed ops file does not stop the command line; the failure is reported at the end.
    if (found) allRead = ReadArgsFileInto(kOpsFileName, machine);

    ProtocolArgsSink sink;
    const std::unique_ptr<run_state::ArgsParse> parse =
        run_state::ReadArgsLine(processCommandLine, kProgramTemplate, kProgramSlotCount, &sink);
    // An unparsable command line ends the pass at once, although values from "ops.txt" have
    // already been applied.
    if (!parse) {
        run_state::LogError("", "Cannot read args from %s\n", "command line");
        run_state::ReportRunFailure(run_state::ExitCode::ArgumentsUnreadable);
        return false;
    }
    // The SCRIPT file is applied before the command line's values, so a keyword on the command
    // line overrides the same keyword in the script.
    if (parse->slot(kArgScript).given && !ReadArgsFileInto(parse->slot(kArgScript).text, machine)) allRead = false;
    ApplyArguments(*parse, machine);
    if (!allRead) run_state::ReportRunFailure(run_state::ExitCode::ArgumentsUnreadable);
    return allRead;
}

// Scans raw tokens without the template, so it also works on a line the parser rejected. Quoted
// tokens never count, and an unquoted UNATTENDED matches wherever it stands, even as another
// keyword's value.
bool CommandLineNamesUnattended(std::string_view processCommandLine) {
    run_state::ArgsScanner scanner(processCommandLine);
    while (scanner.peek() != 0) {
        const std::size_t before = scanner.position();
        const run_state::ArgToken token = scanner.readToken();
        if (!token.quoted && support::path::EqualsNoCase(token.text, "UNATTENDED")) return true;
        // Stops when a read consumes nothing; otherwise the loop would spin on that position
        // forever.
        if (scanner.position() == before) break;
    }
    return false;
}

}  // namespace setup
