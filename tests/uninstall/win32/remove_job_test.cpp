/*
 * Exercises the uninstall jobs that remove files, folders and registry entries. They are built
 * from ";"-separated item lists by MakeRemoveJob, MakeEmptyFolderRemoveJob and
 * MakeRegistryRemoveJob. Each test lays out files or keys in the scratch area of
 * UninstallScratchTest and runs a job. It then checks what is gone, what stayed, the protocol text
 * and, through RecordingProgress, the step and text events. Dry runs write "DRY:" lines and change
 * nothing. Items that are already gone give "is not exists" warnings without failing the job, and
 * a list with no items makes no job.
 */
#include "uninstall/remove_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "jobs/path_list.h"
#include "journal/win32/uninstall_scratch.h"
#include "run_state/scripted_requester.h"
#include "run_state/variables.h"
#include "support/format.h"
#include "support/win32/files.h"
#include "support/win32/handles.h"
#include "support/win32/registry.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace uninstall {
namespace {

namespace files = support::files;
namespace registry = support::registry;
using journal::testing::kTestProductRoot;
using journal::testing::kTestRootValue;
using registry::Root;

// Keeps what the job shows while it runs.
class RecordingProgress final : public jobs::T_JobProgress {
public:
    // Only SetStep and SetText are recorded, in call order, so tests can compare the exact
    // sequence. IsAborted returns false, so a job runs through all its items.
    void SetFraction(double) override {}
    void SetStep(int n, int count) override { events.push_back(support::Format("step %d/%d", n, count)); }
    void BeginJob(int, int, int) override {}
    bool IsAborted() override { return false; }
    void SetText(const std::string& text) override { events.push_back("text " + text); }

    std::vector<std::string> events;
};

class RemoveJobTest : public journal::testing::UninstallScratchTest {
protected:
    // keep.txt sits beside the listed files but is never listed, so finding it still there shows a
    // job touched nothing outside its items.
    void SetUp() override {
        UninstallScratchTest::SetUp();
        plugins_ = Path("prog\\plugins");
        MakeFile(plugins_ + "\\a.dll", "a");
        MakeFile(plugins_ + "\\sub\\b.dll", "b");
        tool_ = Path("prog\\tool.exe");
        MakeFile(tool_, "tool");
        kept_ = Path("prog\\keep.txt");
        MakeFile(kept_, "kept");
    }

    // The "copy" list of an install that created the plug-in directory
    // before it copied files into it; with the trailing ";" of a list.
    std::string CopyJournal() const {
        // Even with the trailing ";" the list holds four items, which is why the job below reports
        // a weight of 4 and steps out of 4.
        return plugins_ + ";" + plugins_ + "\\a.dll;" + plugins_ + "\\sub\\b.dll;" + tool_ + ";";
    }

    std::string plugins_, tool_, kept_;
};

TEST_F(RemoveJobTest, DirectoryRecordedBeforeItsFilesTakesThemAlong) {
    const auto job = MakeRemoveJob("%k181", CopyJournal(), 1, false);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->Weight(), 4);
    RecordingProgress progress;
    EXPECT_TRUE(job->Execute(progress));

    // Removing the directory, the first item, takes a.dll and sub\b.dll with it. Those two later
    // items then only add "is not exists" warnings, and Execute still returns true.
    EXPECT_FALSE(Exists(plugins_));
    EXPECT_FALSE(Exists(tool_));
    EXPECT_TRUE(Exists(kept_));
    EXPECT_EQ(Protocol(), "warn<>: \"" + plugins_ + "\\a.dll\" is not exists\n" + "warn<>: \"" + plugins_ +
                              "\\sub\\b.dll\" is not exists\n");
    // Every item gets a step, but a text only when something is removed. Steps 1 and 2 stand for
    // the files the directory removal already took.
    const std::vector<std::string> expected = {
        "step 0/4", "text Delete directory\n" + plugins_, "step 1/4", "step 2/4",
        "step 3/4", "text Delete file\n" + tool_,
    };
    EXPECT_EQ(progress.events, expected);
}

TEST_F(RemoveJobTest, DryRunOnlyWritesWhatItWouldRemove) {
    SetDryRun(true);
    const std::string valueKey = std::string(kTestProductRoot) + "\\9.9\\codec";
    // A value and a subkey that the registry jobs would remove, so the checks below can show that
    // both survive the dry run.
    ASSERT_TRUE(registry::WriteString(Root::Machine, valueKey, "vidc.test", "x"));
    ASSERT_TRUE(registry::CreateKey(Root::Machine, valueKey + "\\tree"));

    jobs::T_SilentProgress progress;
    EXPECT_TRUE(MakeRemoveJob("%k181", CopyJournal(), 1, true)->Execute(progress));
    EXPECT_TRUE(MakeRegistryRemoveJob("%k185", valueKey + "\\vidc.test", kRemoveRegistryMachine)->Execute(progress));
    EXPECT_TRUE(MakeRegistryRemoveJob("%k184", valueKey + "\\tree", kRemoveRegistryMachine | kRemoveRegistryKeys)
                    ->Execute(progress));

    // Since the dry run removes nothing, the files inside the directory are each listed again
    // after the recursive line. In the real run above they only gave warnings.
    EXPECT_EQ(Protocol(), "DRY: removedir_rekrusive \"" + plugins_ + "\" [*]\n" + "DRY: remove \"" + plugins_ +
                              "\\a.dll\"\n" + "DRY: remove \"" + plugins_ + "\\sub\\b.dll\"\n" + "DRY: remove \"" +
                              tool_ + "\"\n" + "DRY: IDL_RegisteryRemoveValue \"" + valueKey + "\\vidc.test\"\n" +
                              "DRY: IDL_RegisteryRemoveDir \"" + valueKey + "\\tree\"\n");
    for (const std::string& path : {plugins_ + "\\a.dll", plugins_ + "\\sub\\b.dll", tool_, kept_}) {
        EXPECT_TRUE(Exists(path)) << path;
    }
    EXPECT_TRUE(registry::ValueExists(Root::Machine, valueKey, "vidc.test"));
    EXPECT_TRUE(registry::KeyExists(Root::Machine, valueKey + "\\tree"));
}

// stopOnError selects the job's mode. result is what Execute must return, asked is whether the
// error went to the requester, and logged is whether the sharing warning went to the protocol.
struct LockedFileCase {
    bool stopOnError;
    bool result;
    bool asked;
    bool logged;
};

// A file that another program holds open cannot be deleted; the items
// after it are removed all the same.
TEST_F(RemoveJobTest, FileInUseIsLoggedOrAskedAndTheRestGoesOn) {
    const std::string locked = Path("prog\\locked.dll");
    // When only logging, the job succeeds and writes the warning. When stopping on error, the
    // requester is asked instead and the job fails. In both cases tool_, listed after the locked
    // file, is still removed.
    const LockedFileCase cases[] = {
        {false, true, false, true},
        {true, false, true, false},
    };
    for (const LockedFileCase& c : cases) {
        SCOPED_TRACE(c.stopOnError ? "stop on error" : "log only");
        // Both files are made again on each pass, because the first pass removes tool_.
        MakeFile(locked, "in use");
        MakeFile(tool_, "tool");
        const std::string before = Protocol();
        run_state::testing::ScriptedRequester requester;
        requester.answer(run_state::RequesterAnswer::Ok);
        {
            // Sharing only reads refuses deletion while this handle is open. The block closes it
            // before the checks and before the next pass rewrites the file.
            const support::win32::FileHandle holder(::CreateFileW(support::win32::Wide(locked).c_str(), GENERIC_READ,
                                                                  FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
            ASSERT_TRUE(holder);
            jobs::T_SilentProgress progress;
            EXPECT_EQ(MakeRemoveJob("@remove", locked + ";" + tool_, 1, c.stopOnError)->Execute(progress), c.result);
        }
        EXPECT_TRUE(Exists(locked));
        EXPECT_FALSE(Exists(tool_));

        const std::string inUse = run_state::ExpandVariable(109);
        std::vector<std::string> asked;
        for (const auto& request : requester.asked) asked.push_back(request.body);
        std::vector<std::string> expectedAsked;
        if (c.asked) {
            expectedAsked.push_back("Processing\n\n \"" + locked + "\" \n\nthe following error has occurred:\n\n+++ " +
                                    inUse + " (203) +++\n");
        }
        EXPECT_EQ(asked, expectedAsked);
        // The protocol grows across passes, so only the part this pass appended is compared.
        const std::string logged = Protocol().substr(before.size());
        const std::string warning = "warn<>: remove \"" + locked +
                                    "\": The process cannot access the file because it\nis being used by another "
                                    "process\n";
        EXPECT_EQ(logged == warning, c.logged) << logged;
    }
}

TEST_F(RemoveJobTest, DirectoryWithoutWritePermissionStaysWhole) {
    std::uint32_t attributes = 0;
    ASSERT_TRUE(files::GetAttributes(plugins_, attributes));
    ASSERT_TRUE(files::SetAttributes(plugins_, attributes | files::kAttributeReadOnly));
    std::uint32_t readBack = 0;
    ASSERT_TRUE(files::GetAttributes(plugins_, readBack));
    // The attribute is read back because it may not stick on a directory; without it, the job
    // below would have nothing to refuse.
    if ((readBack & files::kAttributeReadOnly) == 0) {
        GTEST_SKIP() << "Wine ignores the read-only attribute of directories; Windows keeps it";
    }
    jobs::T_SilentProgress progress;
    // With the directory read-only, the recursive removal takes nothing inside it and writes a
    // single permission-denied warning for the directory.
    EXPECT_TRUE(MakeRemoveJob("%k181", plugins_, 1, true)->Execute(progress));
    EXPECT_TRUE(Exists(plugins_ + "\\a.dll"));
    EXPECT_TRUE(Exists(plugins_ + "\\sub\\b.dll"));
    EXPECT_EQ(Protocol(), "warn<>: removedir_rekrusive \"" + plugins_ + "\" [*]: Permission denied\n");
    // Puts back the attributes read before the change, so the directory is as SetUp left it.
    files::SetAttributes(plugins_, attributes);
}

TEST_F(RemoveJobTest, PatternTakesOnlyMatchingFilesOfTheTree) {
    MakeFile(plugins_ + "\\ref.jpg", "j");
    MakeFile(plugins_ + "\\sub\\ref.PNG", "p");
    MakeFile(plugins_ + "\\sub\\ref.tif", "t");
    // The patterns match throughout the tree, subfolders included, and ignore case: ref.PNG goes
    // for *.png. The description joins the items and the pattern with "/".
    const auto job = MakeRemoveJob("@Remove Ref-Images", plugins_, 10, false, "*.jpg;*.png");
    EXPECT_EQ(job->Describe(), "@Remove Ref-Images\n\t" + plugins_ + "/*.jpg;*.png");
    jobs::T_SilentProgress progress;
    EXPECT_TRUE(job->Execute(progress));
    EXPECT_FALSE(Exists(plugins_ + "\\ref.jpg"));
    EXPECT_FALSE(Exists(plugins_ + "\\sub\\ref.PNG"));
    for (const char* kept : {"\\a.dll", "\\sub\\b.dll", "\\sub\\ref.tif"}) {
        EXPECT_TRUE(Exists(plugins_ + kept)) << kept;
    }
    // Files that match no pattern are skipped without any protocol line.
    EXPECT_EQ(Protocol(), "");
}

// Folders that the installation made go only when the files are gone from
// them: the user's project keeps its folder and every folder above it.
TEST_F(RemoveJobTest, FoldersGoOnlyWhenEmptyDeepestFirst) {
    const std::string data = Path("data");
    // Making a file and then deleting it leaves made\deeper as an empty folder.
    MakeFile(data + "\\made\\deeper\\.keep", "");
    ASSERT_TRUE(files::RemoveFile(data + "\\made\\deeper\\.keep"));
    MakeFile(data + "\\user\\My Project.nvpj", "years of work");
    // Recorded as made, parents first; one is gone already.
    const std::string items = data + ";" + data + "\\made;" + data + "\\user;" + data + "\\made\\deeper;" + data +
                              "\\gone;" + data + "\\user\\My Project.nvpj";
    // The job works deepest first whatever order the items were recorded in. made\deeper goes,
    // then made, which is empty by then. user and data still hold content, so each gets a "kept"
    // line.
    const auto job = MakeEmptyFolderRemoveJob("%k181", items);
    ASSERT_NE(job, nullptr);
    RecordingProgress progress;
    EXPECT_TRUE(job->Execute(progress));
    EXPECT_FALSE(Exists(data + "\\made"));
    EXPECT_EQ(ReadFile(data + "\\user\\My Project.nvpj"), "years of work");
    // A file recorded as a folder is not a folder of ours.
    EXPECT_EQ(Protocol(), "warn<>: \"" + data + "\\user\\My Project.nvpj\" is not exists\n"
                          "warn<>: \"" + data + "\\gone\" is not exists\n"
                          "\"" + data + "\\user\" is not empty - kept\n"
                          "\"" + data + "\" is not empty - kept\n");

    const std::string before = Protocol();
    SetDryRun(true);
    // The dry-run line is written even for user, which holds a file, and the folder stays.
    EXPECT_TRUE(MakeEmptyFolderRemoveJob("%k181", data + "\\user")->Execute(progress));
    EXPECT_EQ(Protocol().substr(before.size()), "DRY: removedir \"" + data + "\\user\"\n");
    EXPECT_TRUE(Exists(data + "\\user"));
}

// A shared key (a codec list, a file type) goes only when nothing is left in
// it once our values are gone; keys below it first.
TEST_F(RemoveJobTest, SharedKeysGoOnlyWhenEmpty) {
    const std::string product = std::string(kTestProductRoot) + "\\9.9";
    const std::string shared = product + "\\drivers.desc";
    const std::string type = product + "\\Type";
    ASSERT_TRUE(registry::WriteString(Root::Machine, shared, "other.dll", "Other Codec"));
    ASSERT_TRUE(registry::CreateKey(Root::Machine, type + "\\Shell\\Open\\Command"));
    // In only-empty mode, shared keeps its foreign value and gets a "kept" line. The empty keys
    // under type go, together with type itself, in whatever order they were listed.
    const std::uint32_t selector = kRemoveRegistryMachine | kRemoveRegistryKeys | kRemoveRegistryOnlyEmpty;
    // Recorded in any order: children before parents, parents before children.
    const std::string items = type + ";" + shared + ";" + type + "\\Shell;" + type + "\\Shell\\Open\\Command;" + type +
                              "\\Shell\\Open;" + product + "\\absent";
    const auto job = MakeRegistryRemoveJob("%k184", items, selector);
    RecordingProgress progress;
    EXPECT_TRUE(job->Execute(progress));
    EXPECT_TRUE(registry::ValueExists(Root::Machine, shared, "other.dll"));
    EXPECT_FALSE(registry::KeyExists(Root::Machine, type));
    EXPECT_EQ(Protocol(),
              "warn<>: \"" + product + "\\absent\" is not exists\n\"" + shared + "\" is not empty - kept\n");
}

// A recorded folder that is a link (the user moved the folder to another
// drive and left a junction) is unlinked; what it points at stays whole.
TEST_F(RemoveJobTest, ALinkedFolderIsUnlinkedNotEntered) {
    const std::string target = Path("elsewhere");
    MakeFile(target + "\\My Project.nvpj", "years of work");
    const std::string link = Path("data\\Nivelmark");
    ASSERT_TRUE(files::MakeDirectoryWithParents(Path("data")));
    // SYMBOLIC_LINK_FLAG_DIRECTORY makes a directory link, which the job must remove as a link
    // instead of walking into it.
    const bool linked = CreateSymbolicLinkW(support::win32::Wide(link).c_str(), support::win32::Wide(target).c_str(),
                                            SYMBOLIC_LINK_FLAG_DIRECTORY);
    // Made, and leading to the folder: not an empty stand-in.
    if (!linked || ReadFile(link + "\\My Project.nvpj") != "years of work") {
        // Wine difference: Wine makes no directory link that leads to its
        // target; Windows does.
        // The decision itself is tested natively (removal_decision_test).
        GTEST_SKIP() << "Wine cannot make directory links; Windows can";
    }
    jobs::T_SilentProgress progress;
    EXPECT_TRUE(MakeRemoveJob("%k181", link, 1, false)->Execute(progress));
    EXPECT_FALSE(Exists(link));
    EXPECT_EQ(ReadFile(target + "\\My Project.nvpj"), "years of work");
}

// The registry entries of the registry test, in both roots.
struct RegistryEntry {
    Root root;
    std::string key;
    std::string value;  // empty: the key itself
};

// Lists the same four entries in each root, machine first, then one value with an empty key path
// in the user root. PresentEntries walks this order, which fixes the order of every expected
// string.
std::vector<RegistryEntry> RegistryLayout() {
    const std::string product = std::string(kTestProductRoot) + "\\9.9";
    std::vector<RegistryEntry> layout;
    for (const Root root : {Root::Machine, Root::User}) {
        layout.push_back({root, product + "\\codec", "vidc.test"});
        layout.push_back({root, product + "\\codec", "keep"});
        layout.push_back({root, product + "\\tree\\sub", "leaf"});
        layout.push_back({root, product + "\\tree", ""});
    }
    layout.push_back({Root::User, "", kTestRootValue});
    return layout;
}

// The entries that exist, in layout order ("M" machine, "U" user).
std::string PresentEntries() {
    std::string present;
    for (const RegistryEntry& entry : RegistryLayout()) {
        // An entry with an empty value name is checked as a key; any other entry is checked as a
        // value.
        const bool exists = entry.value.empty() ? registry::KeyExists(entry.root, entry.key)
                                                : registry::ValueExists(entry.root, entry.key, entry.value);
        if (!exists) continue;
        // Drops the product root and the five characters of "\9.9\", so "...\9.9\codec" becomes
        // "codec". std::min keeps the empty key of the root value from reading past its end.
        const std::string key = entry.key.substr(std::min(entry.key.size(), std::string(kTestProductRoot).size() + 5));
        // The "\" joins key and value only when both are present. A key entry prints as "M:tree",
        // and the root value prints as "U:" followed by its name.
        present += support::Format("%s:%s%s%s ", entry.root == Root::Machine ? "M" : "U", key,
                                   entry.value.empty() || key.empty() ? "" : "\\", entry.value);
    }
    return present;
}

struct RegistryCase {
    std::uint32_t selector;
    std::string items;  // "@" stands for the test product's key
    std::string present;
    std::string protocol;
};

TEST_F(RemoveJobTest, RegistryKeysAndValuesOfTheChosenRoot) {
    const std::string all =
        "M:codec\\vidc.test M:codec\\keep M:tree\\sub\\leaf M:tree U:codec\\vidc.test "
        "U:codec\\keep U:tree\\sub\\leaf U:tree U:NmTestUndoRootValue ";
    // Each case removes from one root only. The first two remove the same value from the machine
    // root and then from the user root. The next two do the same for the tree key, and the last
    // removes the value with no "\". Each absent item adds a warning with an empty reason after
    // the colon.
    const RegistryCase cases[] = {
        {0x2000, "@\\codec\\vidc.test;@\\codec\\absent",
         "M:codec\\keep M:tree\\sub\\leaf M:tree U:codec\\vidc.test U:codec\\keep U:tree\\sub\\leaf U:tree "
         "U:NmTestUndoRootValue ",
         "warn<>: IDL_RegisteryRemoveValue \"@\\codec\\absent\": \n"},
        {0x1000, "@\\codec\\vidc.test;",
         "M:codec\\vidc.test M:codec\\keep M:tree\\sub\\leaf M:tree U:codec\\keep U:tree\\sub\\leaf U:tree "
         "U:NmTestUndoRootValue ",
         ""},
        {0x2001, "@\\tree;@\\nokey",
         "M:codec\\vidc.test M:codec\\keep U:codec\\vidc.test U:codec\\keep U:tree\\sub\\leaf U:tree "
         "U:NmTestUndoRootValue ",
         "warn<>: IDL_RegisteryRemoveDir \"@\\nokey\": \n"},
        {0x1001, "@\\tree",
         "M:codec\\vidc.test M:codec\\keep M:tree\\sub\\leaf M:tree U:codec\\vidc.test U:codec\\keep "
         "U:NmTestUndoRootValue ",
         ""},
        // An item without "\" is a value of the root key itself.
        {0x1000, kTestRootValue,
         "M:codec\\vidc.test M:codec\\keep M:tree\\sub\\leaf M:tree U:codec\\vidc.test U:codec\\keep "
         "U:tree\\sub\\leaf U:tree ",
         ""},
    };
    const std::string product = std::string(kTestProductRoot) + "\\9.9";
    const auto withProduct = [&product](std::string text) {
        // The search resumes after the inserted product path, so an "@" inside that path is never
        // replaced again.
        for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + product.size())) {
            text.replace(at, 1, product);
        }
        return text;
    };
    for (const RegistryCase& c : cases) {
        SCOPED_TRACE(support::Format("%#x %s", c.selector, c.items));
        // Each case starts from the full layout: the keys are removed, rebuilt and then checked
        // against all.
        RemoveTestKeys();
        for (const RegistryEntry& entry : RegistryLayout()) {
            ASSERT_TRUE(entry.value.empty() ? registry::CreateKey(entry.root, entry.key)
                                            : registry::WriteString(entry.root, entry.key, entry.value, "x"));
        }
        ASSERT_EQ(PresentEntries(), all);
        const std::string before = Protocol();
        const std::string items = withProduct(c.items);
        RecordingProgress progress;
        EXPECT_TRUE(MakeRegistryRemoveJob("%k185", items, c.selector)->Execute(progress));
        EXPECT_EQ(PresentEntries(), c.present);
        EXPECT_EQ(Protocol().substr(before.size()), withProduct(c.protocol));
        // Unlike the file job, every registry item gets both a step and a text, absent ones
        // included. SplitPathList drops the trailing ";" of the second case.
        const std::string stepText = (c.selector & kRemoveRegistryKeys) != 0 ? "Delete RegDir\n" : "Delete RegKey\n";
        const std::vector<std::string> itemList = jobs::SplitPathList(items);
        std::vector<std::string> expectedEvents;
        for (std::size_t i = 0; i < itemList.size(); ++i) {
            expectedEvents.push_back(support::Format("step %d/%d", i, itemList.size()));
            expectedEvents.push_back("text " + stepText + itemList[i]);
        }
        EXPECT_EQ(progress.events, expectedEvents);
    }
}

struct DescribeCase {
    std::string items;
    std::string pattern;
    int weight;
    std::string description;
    int expectedWeight;
};

TEST_F(RemoveJobTest, DescriptionAndWeight) {
    run_state::SetVariableText(run_state::kVarDstEnterAppPath, "C:\\Nivelmark");
    // Without a pattern, the weight is the item count whatever weight is passed; with a pattern,
    // it is the weight passed. The description shows the item text with variables such as %k19
    // expanded, trailing ";" included.
    const DescribeCase cases[] = {
        {"C:\\a;C:\\b;", "", 1, "Delete NmTestUndo\n\tC:\\a;C:\\b;", 2},
        {"%k19\\a;%k19\\b;%k19\\c", "", 10, "Delete NmTestUndo\n\tC:\\Nivelmark\\a;C:\\Nivelmark\\b;C:\\Nivelmark\\c",
         3},
        {"%k19", "*.jpg", 10, "Delete NmTestUndo\n\tC:\\Nivelmark/*.jpg", 10},
        {"C:\\a;", "", 0, "Delete NmTestUndo\n\tC:\\a;", 1},
        {"C:\\a", "", -5, "Delete NmTestUndo\n\tC:\\a", 1},
    };
    for (const DescribeCase& c : cases) {
        SCOPED_TRACE(c.items);
        const auto job = MakeRemoveJob("Delete %k1", c.items, c.weight, false, c.pattern);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->Describe(), c.description);
        EXPECT_EQ(job->Weight(), c.expectedWeight);
    }
    // A registry job's weight is its item count unless a weight is passed.
    EXPECT_EQ(MakeRegistryRemoveJob("%k183", "Software\\A\\v;Software\\B\\w", kRemoveRegistryUser)->Weight(), 2);
    EXPECT_EQ(MakeRegistryRemoveJob("%k183", "Software\\A\\v", kRemoveRegistryUser, 30)->Weight(), 30);
}

TEST_F(RemoveJobTest, ListWithoutItemsMakesNoJob) {
    // Lists made only of separators hold no items, so each factory returns null instead of an
    // empty job.
    for (const char* items : {"", ";", ";;"}) {
        SCOPED_TRACE(items);
        EXPECT_EQ(MakeRemoveJob("%k181", items, 1, false), nullptr);
        EXPECT_EQ(MakeRegistryRemoveJob("%k182", items, kRemoveRegistryUser | kRemoveRegistryKeys), nullptr);
        EXPECT_EQ(MakeRegistryRemoveJob("%k185", items, kRemoveRegistryMachine, 5), nullptr);
    }
}

}  // namespace
}  // namespace uninstall
