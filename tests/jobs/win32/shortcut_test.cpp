/*
 * Tests the shortcut jobs: the program's start-menu and desktop items, extra shortcuts set through
 * numbered variables, and MakeShortcut called directly. Each link made is read back through the
 * shell's link object by ReadLink, to check its target, working folder and icon. The journal is
 * checked for the link under the copy kind and for the folders created under the copy-dir kind.
 * The fixture points every shortcut path into the scratch folder and creates the program file and
 * the desktop folder beforehand, so the desktop needs no new folder while the start menu does.
 */
#include "jobs/win32/shortcut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jobs/job_list.h"
#include "jobs/win32/com_scope.h"
#include "jobs/win32/shell_link.h"
#include "jobs/win32/shell_test_product.h"
#include "jobs/win32/shortcut_jobs.h"
#include "journal/journal.h"
#include "support/path_text.h"
#include "support/win32/wide.h"

#include <shlobj.h>

namespace jobs {
namespace {

using support::win32::Narrow;
using support::win32::Wide;

// A link file as the shell reads it back.
struct LinkContents {
    // A field stays empty when its getter fails. loaded is false only when the link object could
    // not be created or the file could not be loaded.
    bool loaded = false;
    std::string path;
    std::string workingDirectory;
    std::string iconFile;
};

LinkContents ReadLink(const std::string& file) {
    // Declared before link and persist, so those release their interfaces first, since locals are
    // destroyed in reverse order, and the apartment ends after them.
    win32::ComApartment apartment;
    LinkContents contents;
    win32::ComPtr<IShellLinkW> link;
    win32::ComPtr<IPersistFile> persist;
    // Any failure in creating, querying or loading returns contents with loaded false, so the
    // test's ASSERT names the link instead of comparing empty fields.
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.Receive())) ||
        FAILED(link->QueryInterface(IID_IPersistFile, persist.Receive())) ||
        FAILED(persist->Load(Wide(file).c_str(), STGM_READ)))
        return contents;
    contents.loaded = true;
    // Each getter below is given this same length of 2 * MAX_PATH wide characters.
    wchar_t text[MAX_PATH * 2] = L"";
    // GetPath is required to return exactly S_OK, since it can return S_FALSE without a path.
    // SLGP_RAWPATH asks for the path as stored, with environment strings unexpanded.
    if (link->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH) == S_OK) contents.path = Narrow(text);
    // Reset between getters so that a getter which succeeds without writing cannot yield the
    // previous field's text.
    text[0] = L'\0';
    if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH * 2))) contents.workingDirectory = Narrow(text);
    text[0] = L'\0';
    int icon = 0;
    if (SUCCEEDED(link->GetIconLocation(text, MAX_PATH * 2, &icon))) contents.iconFile = Narrow(text);
    return contents;
}

class Shortcut : public testing::ShellTestProduct {
protected:
    void SetUp() override {
        ShellTestProduct::SetUp();
        // The start-menu group is two levels deep, so a run creates three folders in the empty
        // scratch start menu and the test can see each one recorded.
        run_state::SetVariableText(run_state::kVarDstEnterAppPath, Path("app"));
        run_state::SetVariableText(run_state::kVarKickstartExeName, "Nivelmark.exe");
        run_state::SetVariableText(run_state::kVarStartmenuAppName, "Nivelmark Test");
        run_state::SetVariableText(run_state::kVarStartmenuEnterPath, "Quorin\\Nivelmark 9.9");
        run_state::SetVariableText(run_state::kVarDesktopAppName, "Nivelmark Desktop");
        run_state::SetVariableText(run_state::kVarSysUsrStartmenuPath, Path("start menu"));
        run_state::SetVariableText(run_state::kVarSysUsrDesktopPath, Path("desktop"));
        // The desktop folder exists before any job runs, so the tests can show that an existing
        // folder is not recorded.
        MakeFile("app\\Nivelmark.exe");
        ASSERT_TRUE(support::files::MakeDirectoryWithParents(Path("desktop")));
    }

    // The jobs in list order, by key.
    static std::vector<std::string> JobKeys() {
        std::vector<std::string> keys;
        // Kept in list order, so the tests check both which jobs exist and their order.
        for (int i = 0; i < JobCount(); ++i) keys.push_back(JobKeyAt(i));
        return keys;
    }
};

// The folders go only when empty: the maker's group may hold the links of
// other products.
TEST_F(Shortcut, StartMenuItemPointsToTheProgramAndIsRecordedWithItsNewFolders) {
    // The first flag asks for the start-menu item and the second for the desktop item, as the job
    // keys in the withdrawal test show.
    AddAppShortcutJobs(true, false);
    const std::string protocol = ProtocolOf([] { EXPECT_TRUE(ProcessJobsSilently()); });

    const std::string folder = Path("start menu\\Quorin\\Nivelmark 9.9");
    const std::string link = folder + "\\Nivelmark Test.lnk";
    const LinkContents contents = ReadLink(link);
    ASSERT_TRUE(contents.loaded) << link;
    EXPECT_TRUE(support::path::EqualsNoCase(contents.path, Path("app\\Nivelmark.exe"))) << contents.path;
    EXPECT_TRUE(support::path::EqualsNoCase(contents.workingDirectory, Path("app"))) << contents.workingDirectory;
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), link);
    // Each new folder is recorded, outermost first, joined by ';'.
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopyDir),
              Path("start menu") + ";" + Path("start menu\\Quorin") + ";" + folder);
    // The job's protocol block gives its number, its title, the link name and the job key.
    EXPECT_NE(protocol.find("Job 1): Add to start menu:\n\tNivelmark Test\nStartmenu_MakeAppItem\n"),
              std::string::npos)
        << protocol;
    EXPECT_EQ(protocol.find("error"), std::string::npos) << protocol;
}

TEST_F(Shortcut, DesktopItemInAnExistingFolderRecordsTheLinkOnly) {
    AddAppShortcutJobs(false, true);
    EXPECT_TRUE(ProcessJobsSilently());

    const std::string link = Path("desktop\\Nivelmark Desktop.lnk");
    const LinkContents contents = ReadLink(link);
    ASSERT_TRUE(contents.loaded) << link;
    EXPECT_TRUE(support::path::EqualsNoCase(contents.path, Path("app\\Nivelmark.exe"))) << contents.path;
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), link);
    // The desktop folder existed already, so only the link is recorded.
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopyDir), "");
}

TEST_F(Shortcut, DryRunMakesNothingAndRecordsNothing) {
    SetDryRun();
    AddAppShortcutJobs(true, true);
    const std::string protocol = ProtocolOf([] { EXPECT_TRUE(ProcessJobsSilently()); });

    const std::string folder = Path("start menu\\Quorin\\Nivelmark 9.9");
    // A dry run does not even create the start-menu root.
    EXPECT_FALSE(support::files::Exists(Path("start menu")));
    EXPECT_FALSE(support::files::Exists(Path("desktop\\Nivelmark Desktop.lnk")));
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), "");
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopyDir), "");
    const std::string target = Path("app\\Nivelmark.exe");
    // Each dry job logs its key and then a warning with the target and the link path without .lnk.
    for (const std::string& line : {"DRY: Startmenu_MakeAppItem\nwarn<>: DRY link \"" + target + "\" -> \"" + folder +
                                        "\\Nivelmark Test\"\n",
                                    "DRY: Desktop_MakeAppItem\nwarn<>: DRY link \"" + target + "\" -> \"" +
                                        Path("desktop\\Nivelmark Desktop") + "\"\n"}) {
        EXPECT_NE(protocol.find(line), std::string::npos) << line << "\nin\n" << protocol;
    }
}

TEST_F(Shortcut, WebAddressKeepsItsTextAndShowsTheBrowserIcon) {
    run_state::SetVariableText(run_state::kVarShortcutViewName1, "Quorin Home");
    // The path is a web address and "d" asks for the desktop only. The link keeps no working
    // folder and takes its icon from the browser program.
    run_state::SetVariableText(run_state::kVarShortcutPath1, "http://www.quorin.example/");
    run_state::SetVariableText(run_state::kVarShortcutAttr1, "d");
    AddExtraShortcutJobs();
    // Asserted before processing, since with any other job list the link checks below would test
    // the wrong thing.
    ASSERT_EQ(JobKeys(), std::vector<std::string>{"MakeShortcut1-Desktop"});
    const std::string protocol = ProtocolOf([] { EXPECT_TRUE(ProcessJobsSilently()); });

    const std::string link = Path("desktop\\Quorin Home.lnk");
    const LinkContents contents = ReadLink(link);
    ASSERT_TRUE(contents.loaded) << link << "\n" << protocol;
    EXPECT_EQ(contents.workingDirectory, "");
    EXPECT_EQ(contents.iconFile, win32::BrowserProgram());
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), link);
}

TEST_F(Shortcut, ExtraShortcutGoesWhereItsLettersSay) {
    struct Case {
        const char* name;
        const char* letters;
        std::vector<std::string> keys;
    };
    // The letters are comma-separated and "D" counts like "d". An empty letter list, or an empty
    // view name, yields no job.
    const Case cases[] = {
        {"Manual", "s,d", {"MakeShortcut1-Startmenu", "MakeShortcut1-Desktop"}},
        {"Manual", "D", {"MakeShortcut1-Desktop"}},
        {"Manual", "s", {"MakeShortcut1-Startmenu"}},
        {"Manual", "", {}},
        {"", "s,d", {}},  // no name, no shortcut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.letters);
        // Cleared for each case, so the keys come only from that case's variables.
        ClearJobs();
        run_state::SetVariableText(run_state::kVarShortcutViewName1, c.name);
        run_state::SetVariableText(run_state::kVarShortcutAttr1, c.letters);
        AddExtraShortcutJobs();
        EXPECT_EQ(JobKeys(), c.keys);
    }
}

TEST_F(Shortcut, ChoosingAgainReplacesOrWithdrawsTheProgramItems) {
    // Each call replaces the program items: a false flag withdraws an item added earlier instead
    // of leaving it.
    AddAppShortcutJobs(true, true);
    EXPECT_EQ(JobKeys(), (std::vector<std::string>{"Startmenu_MakeAppItem", "Desktop_MakeAppItem"}));
    AddAppShortcutJobs(false, true);
    EXPECT_EQ(JobKeys(), std::vector<std::string>{"Desktop_MakeAppItem"});
    AddAppShortcutJobs(false, false);
    EXPECT_EQ(JobKeys(), std::vector<std::string>{});
}

TEST_F(Shortcut, EmptyLinkFolderTakesTheNameAsThePath) {
    // With an empty folder argument, the name is taken as the whole link path. The parent folder
    // "links" is made and recorded.
    EXPECT_TRUE(MakeShortcut(Path("links\\Direct"), "", "", Path("app\\Nivelmark.exe")));
    const LinkContents contents = ReadLink(Path("links\\Direct.lnk"));
    ASSERT_TRUE(contents.loaded);
    EXPECT_TRUE(support::path::EqualsNoCase(contents.path, Path("app\\Nivelmark.exe"))) << contents.path;
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), Path("links\\Direct.lnk"));
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopyDir), Path("links"));
}

TEST_F(Shortcut, FolderThatCannotBeMadeIsLoggedAndTheJobGoesOn) {
    // A plain file stands where a folder is needed, so creating blocker\group fails.
    MakeFile("blocker");
    const std::string folder = Path("blocker\\group");
    const std::string protocol =
        ProtocolOf([&] { EXPECT_TRUE(MakeShortcut("Nivelmark", folder, "Nivelmark.exe", Path("app"))); });
    // The failed folder is logged as an error first, yet MakeShortcut still returns true, and
    // neither a link nor a journal entry appears.
    EXPECT_EQ(protocol.rfind("error<>: Cannot create dir " + folder + "\n ", 0), 0u) << protocol;
    EXPECT_FALSE(support::files::Exists(folder + "\\Nivelmark.lnk"));
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), "");
}

}  // namespace
}  // namespace jobs
