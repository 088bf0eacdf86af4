/*
 * Checks and records the parent directory an installation goes into. The page starts at
 * DefaultParentDirectory, and each path is checked by ValidateDestination, which fills the page's
 * lines and ok flag. SetDestination then writes the parent and the program folder into the
 * variable table unless a source gave them. SilentDestination and AcceptGivenInstallDirectory
 * cover runs without the page. All machine access goes through DestinationMachine, and message
 * texts are variable ids expanded on use.
 */
#include "setup/destination.h"

#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/path_text.h"

namespace setup {
namespace {

// Variable ids of the page's texts, read through Text or used as FormatVariables templates.
constexpr int kTextFreeBytes = 122;
constexpr int kTextSelected = 123;
constexpr int kTextTooSmall = 124;
constexpr int kTextNotRecognised = 125;
constexpr int kTextNotInternal = 126;
constexpr int kTextChooseHardDrive = 127;
constexpr int kTextNotDirectory = 128;
constexpr int kTextNoDriveLetter = 129;
constexpr int kMaxParentTries = 4;

std::string Text(int id) { return run_state::ExpandVariable(id); }

// "X:\" when the path starts with a drive root, else empty.
std::string DriveRootOf(const std::string& path) {
    // Only a letter, a colon and a slash or backslash qualify: "d:/Apps" gives "d:/", while "C:"
    // or a path starting with "\\" gives empty.
    if (path.size() < 3) return {};
    const char letter = path[0];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    if (!isLetter || path[1] != ':' || (path[2] != '\\' && path[2] != '/')) return {};
    return path.substr(0, 3);
}

struct DriveInfo {
    bool found = false;
    std::uint64_t freeBytes = 0;
};

DriveInfo LookUpDrive(const std::string& root, DestinationMachine& machine) {
    DriveInfo info;
    const std::optional<std::uint32_t> kind = machine.driveKind(root);
    // Removable, CD-ROM and RAM-disk drives, unknown roots and a failed free-space query all leave
    // found false.
    if (!kind || (*kind & kAcceptedDriveKinds) == 0) return info;
    const std::optional<std::uint64_t> free = machine.freeBytes(root);
    if (!free) return info;
    info.found = true;
    info.freeBytes = *free;
    return info;
}

std::uint64_t RequiredBytes() {
    // The size variable is read as an unsigned 32-bit count before it is widened.
    return static_cast<std::uint32_t>(run_state::GetVariableNumber(run_state::kVarDstAppSize));
}

}  // namespace

std::string DefaultParentDirectory(DestinationMachine& machine) {
    // A stored parent directory wins when its raw text is non-empty. Otherwise the maker's folder
    // under the Program Files directory is proposed.
    if (run_state::VariableHasText(run_state::kVarDstAppPath) &&
        !run_state::GetVariableText(run_state::kVarDstAppPath).empty())
        return run_state::ExpandVariable(run_state::kVarDstAppPath);
    return support::path::Join(machine.programFilesDirectory(), run_state::ExpandVariable(run_state::kVarMakerName));
}

void EnterDestinationPage(DestinationPage& page, DestinationMachine& machine) {
    run_state::LogInfo(nullptr, "Choose dst-app-path\n require size %D bytes\n",
                       run_state::GetVariableNumber(run_state::kVarDstAppSize));
    page.pathField = DefaultParentDirectory(machine);
    ValidateDestination(page, page.pathField, machine);
}

void ValidateDestination(DestinationPage& page, const std::string& path, DestinationMachine& machine) {
    // ok and the message line are reset on each check, but the two info lines are written only
    // once a drive root is found.
    page.ok = true;
    page.messageLine.clear();
    const std::string root = DriveRootOf(path);
    if (root.empty()) {
        run_state::LogError("", "getdrivepart %#s fail\n", path);
        page.messageLine = Text(kTextNoDriveLetter);
        page.ok = false;
        return;
    }
    run_state::LogInfo(nullptr, "Selected Install Path: %#s\n", path);

    const DriveInfo drive = LookUpDrive(root, machine);
    if (drive.found) {
        page.infoLine1 = run_state::FormatVariables(run_state::GetVariableText(kTextSelected), root);
        page.infoLine2 = run_state::FormatVariables(run_state::GetVariableText(kTextFreeBytes), drive.freeBytes);
        // Free space must exceed the requirement: with 314,572,800 bytes required, exactly that
        // much free fails here.
        if (drive.freeBytes <= RequiredBytes()) {
            run_state::LogWarn("", "Not enough space on Drive %#s [%LD bytes]\n", root, drive.freeBytes);
            page.messageLine = Text(kTextTooSmall);
            page.ok = false;
        }
    } else {
        run_state::LogWarn("", "Cannot find Drive %#s\n", root);
        page.infoLine1 = Text(kTextNotRecognised);
        page.infoLine2 = Text(kTextNotInternal);
        page.messageLine = Text(kTextChooseHardDrive);
        page.ok = false;
    }
    if (!page.ok) return;

    // A path that does not exist yet will be created; an existing one must
    // be a directory.
    std::string candidate = path;
    // Climbs at most four levels towards an existing ancestor. If none of those exists, the path
    // passes as a folder still to be created. If an existing entry is a file, the check fails.
    for (int tries = 0; tries < kMaxParentTries && !machine.exists(candidate); ++tries) {
        run_state::LogPlain(nullptr, "%#s not exists - try parent\n", candidate);
        support::path::CutLastComponent(candidate);
    }
    if (machine.exists(candidate) && !machine.isDirectory(candidate)) {
        run_state::LogWarn("", "%#s is not a directory\n", candidate);
        page.messageLine = Text(kTextNotDirectory);
        page.ok = false;
    }
}

// The folders are literal paths by now: kept so that a "%" in them stays.
void SetDestination(const std::string& parentDirectory) {
    // Variables marked given by an arguments source are left alone. The program folder is the
    // parent joined with the expanded product folder name.
    if (!run_state::IsVariableGiven(run_state::kVarDstAppPath))
        run_state::SetVariableText(run_state::kVarDstAppPath, run_state::LiteralForExpansion(parentDirectory));
    if (!run_state::IsVariableGiven(run_state::kVarDstEnterAppPath))
        run_state::SetVariableText(run_state::kVarDstEnterAppPath,
                                   run_state::LiteralForExpansion(support::path::Join(
                                       parentDirectory, run_state::ExpandVariable(run_state::kVarProductDirName))));
}

bool AcceptGivenInstallDirectory(DestinationMachine& machine) {
    // The page here is local: only its ok flag is used, and its lines are discarded.
    std::string directory = run_state::ExpandVariable(run_state::kVarDstEnterAppPath);
    DestinationPage page;
    ValidateDestination(page, directory, machine);
    if (!page.ok) return false;
    // The parent is set only when CutLastComponent succeeds on the checked folder.
    if (!run_state::IsVariableGiven(run_state::kVarDstAppPath) && support::path::CutLastComponent(directory))
        run_state::SetVariableText(run_state::kVarDstAppPath, run_state::LiteralForExpansion(directory));
    return true;
}

bool SilentDestination(DestinationMachine& machine) {
    // A program folder that is already set is accepted without any drive or space check.
    if (run_state::VariableHasText(run_state::kVarDstEnterAppPath) &&
        !run_state::GetVariableText(run_state::kVarDstEnterAppPath).empty())
        return true;
    const std::string programFiles = machine.programFilesDirectory();
    const std::string root = DriveRootOf(programFiles);
    if (root.empty() || !machine.exists(programFiles)) return false;
    const DriveInfo drive = LookUpDrive(root, machine);
    // Equality is enough here, unlike on the page.
    if (!drive.found || drive.freeBytes < RequiredBytes()) return false;
    SetDestination(DefaultParentDirectory(machine));
    return true;
}

}  // namespace setup
