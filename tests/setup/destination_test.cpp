/*
 * Checks how a typed or given destination folder is judged against a scripted machine, which page
 * and protocol lines each verdict produces, and how a silent run chooses its folder. FakeDrives
 * answers every drive and path query from plain maps and sets that a test may edit, so each
 * verdict follows from visible data. Each test starts a protocol in its scratch folder and a fresh
 * variable table holding the product's names, a required size and the page texts, then reads back
 * the page fields, the variables and the protocol text.
 */
#include "setup/destination.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "run_state/protocol.h"
#include "run_state/scratch_protocol_environment.h"
#include "run_state/variables.h"

namespace setup {
namespace {

// Unknown roots give no drive kind and no free space, so "Q:\" behaves like a drive that is not
// there; a path exists when it is in either set, but only the directory set counts as a folder.
class FakeDrives final : public DestinationMachine {
public:
    std::optional<std::uint32_t> driveKind(const std::string& root) override {
        const auto it = kinds.find(root);
        if (it == kinds.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::uint64_t> freeBytes(const std::string& root) override {
        const auto it = free.find(root);
        if (it == free.end()) return std::nullopt;
        return it->second;
    }
    bool exists(const std::string& path) override { return directories.count(path) || files.count(path); }
    bool isDirectory(const std::string& path) override { return directories.count(path) > 0; }
    std::string programFilesDirectory() override { return "C:\\Program Files"; }

    std::map<std::string, std::uint32_t> kinds{{"C:\\", kDriveFixed}, {"E:\\", kDriveCdRom}, {"N:\\", kDriveRemote}};
    std::map<std::string, std::uint64_t> free{{"C:\\", 10'000'000'000ull}, {"E:\\", 5'000'000'000ull},
                                              {"N:\\", 400'000'000ull}};
    std::set<std::string> directories{"C:\\", "C:\\Program Files", "C:\\one", "N:\\"};
    std::set<std::string> files{"C:\\file.txt"};
};

// The protocol must be started before the variable table is filled, since the checks write their
// verdicts to it; TearDown releases the table before the scratch folder goes away.
class DestinationTest : public run_state::testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        env_ = std::make_unique<run_state::testing::ScratchProtocolEnvironment>(root_);
        run_state::ProtocolStart(*env_, "protocol.txt");
        run_state::CreateVariableTable();
        run_state::SetVariableNumber(run_state::kVarDstAppSize, 314'572'800);
        run_state::SetVariableText(run_state::kVarProductName, "Nivelmark");
        run_state::SetVariableText(run_state::kVarPathVersion, "4.0");
        run_state::SetVariableText(run_state::kVarProductDirName, "%k1-%k4");
        run_state::SetVariableText(run_state::kVarMakerName, "Quorin");
        // Every page text gets a recognisable value "text N", so a test can see which text a
        // verdict picked; 122 and 123 are then replaced by real formats, because the info lines
        // are formatted with the drive's root and free bytes.
        for (int id = 122; id <= 129; ++id) run_state::SetVariableText(id, "text " + std::to_string(id));
        run_state::SetVariableText(122, "Available memory: %LD bytes");
        run_state::SetVariableText(123, "Selected destination: %#s");
    }
    void TearDown() override {
        run_state::ReleaseVariableTable();
        ScratchFolderTest::TearDown();
    }
    std::string protocol() { return env_->protocolText("protocol.txt"); }
    std::unique_ptr<run_state::testing::ScratchProtocolEnvironment> env_;
    FakeDrives drives_;
};

TEST_F(DestinationTest, Checks) {
    struct Case {
        const char* path;
        bool ok;
        const char* message;
        const char* line;
    } const cases[] = {
        {"C:\\Program Files\\Quorin", true, "", "Selected Install Path: \"C:\\Program Files\\Quorin\"\n"},
        {"\\\\server\\share\\x", false, "text 129", "error<>: getdrivepart \"\\\\server\\share\\x\" fail\n"},
        {"E:\\Apps", false, "text 127", "warn<>: Cannot find Drive \"E:\\\"\n"},
        {"Q:\\Apps", false, "text 127", "warn<>: Cannot find Drive \"Q:\\\"\n"},
        {"C:\\file.txt", false, "text 128", "warn<>: \"C:\\file.txt\" is not a directory\n"},
        {"N:\\Apps", true, "", "\"N:\\Apps\" not exists - try parent\n"},
        {"C:\\one\\a\\b\\c\\d", true, "", "\"C:\\one\\a\" not exists - try parent\n"},
        {"C:\\x1\\x2\\x3\\x4\\x5\\x6", true, "", "\"C:\\x1\\x2\\x3\" not exists - try parent\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        DestinationPage page;
        ValidateDestination(page, c.path, drives_);
        EXPECT_EQ(page.ok, c.ok);
        EXPECT_EQ(page.messageLine, c.message);
        EXPECT_NE(protocol().find(c.line), std::string::npos);
    }
    const std::string text = protocol();
    // Four cuts at most: the fifth level is never tried.
    EXPECT_EQ(text.find("\"C:\\x1\\x2\" not exists"), std::string::npos);
    EXPECT_NE(text.find("\"C:\\one\\a\\b\\c\\d\" not exists - try parent\n\"C:\\one\\a\\b\\c\" not exists"),
              std::string::npos);
}

TEST_F(DestinationTest, PageLinesOfAFoundAndAnUnknownDrive) {
    DestinationPage page;
    ValidateDestination(page, "C:\\Program Files", drives_);
    // The found drive fills the two info lines from 123 and 122: the root is quoted by "%#s" and
    // the free bytes get dots every three digits; a CD-ROM drive counts as unknown and falls back
    // to texts 125 and 126.
    EXPECT_EQ(page.infoLine1, "Selected destination: \"C:\\\"");
    EXPECT_EQ(page.infoLine2, "Available memory: 10.000.000.000 bytes");
    ValidateDestination(page, "E:\\x", drives_);
    EXPECT_EQ(page.infoLine1, "text 125");
    EXPECT_EQ(page.infoLine2, "text 126");
}

TEST_F(DestinationTest, ExactlyTheRequiredSpaceIsTooSmallOnThePageButEnoughWhenSilent) {
    // Free space equal to the required 314,572,800 bytes: the page demands strictly more, while
    // the silent check accepts equality, so one byte less is needed to make it fail.
    drives_.free["C:\\"] = 314'572'800;
    DestinationPage page;
    ValidateDestination(page, "C:\\Program Files", drives_);
    EXPECT_FALSE(page.ok);
    EXPECT_EQ(page.messageLine, "text 124");
    EXPECT_NE(protocol().find("warn<>: Not enough space on Drive \"C:\\\" [314.572.800 bytes]\n"), std::string::npos);

    EXPECT_TRUE(SilentDestination(drives_));
    EXPECT_EQ(run_state::GetVariableText(run_state::kVarDstAppPath), "C:\\Program Files\\Quorin");
    // The silent choice is the program folder plus the maker, and the entered path adds the
    // product folder name, whose "%k1-%k4" expands to "Nivelmark-4.0".
    EXPECT_EQ(run_state::GetVariableText(run_state::kVarDstEnterAppPath), "C:\\Program Files\\Quorin\\Nivelmark-4.0");
    drives_.free["C:\\"] = 314'572'799;
    // Clearing the entered path makes the next silent call check the drive again; with it still
    // set, the call would succeed without looking at free space.
    run_state::SetVariableText(run_state::kVarDstEnterAppPath, "");
    EXPECT_FALSE(SilentDestination(drives_));
}

TEST_F(DestinationTest, GivenVariablesAreKept) {
    run_state::SetVariableText(run_state::kVarDstEnterAppPath, "D:\\Given");
    run_state::SetVariableGiven(run_state::kVarDstEnterAppPath);
    // SetDestination overwrites the parent folder but leaves a given entered path untouched.
    SetDestination("C:\\Other");
    EXPECT_EQ(run_state::GetVariableText(run_state::kVarDstAppPath), "C:\\Other");
    EXPECT_EQ(run_state::GetVariableText(run_state::kVarDstEnterAppPath), "D:\\Given");
    EXPECT_TRUE(SilentDestination(drives_)) << "a destination that is already set needs no check";

    run_state::SetVariableText(run_state::kVarDstAppPath, "D:\\Parent");
    // An already set parent folder wins over the computed default.
    EXPECT_EQ(DefaultParentDirectory(drives_), "D:\\Parent");
}

TEST_F(DestinationTest, EnteringThePageProposesTheDefault) {
    DestinationPage page;
    EnterDestinationPage(page, drives_);
    EXPECT_EQ(page.pathField, "C:\\Program Files\\Quorin");
    EXPECT_TRUE(page.ok);
    // Entering the page logs the required size with dot separators and proposes program folder
    // plus maker, already validated.
    EXPECT_NE(protocol().find("Choose dst-app-path\n require size 314.572.800 bytes\n"), std::string::npos);
}

// INSTALLDIR names the program folder itself; it is checked as a folder
// chosen on the page, and its parent becomes variable 9.
TEST_F(DestinationTest, AGivenInstallDirectoryIsCheckedAsAChoice) {
    const struct {
        const char* directory;
        bool accepted;
        const char* parent;
        const char* line;
    } cases[] = {
        {"C:\\Titles\\Nivelmark", true, "C:\\Titles", "Selected Install Path: \"C:\\Titles\\Nivelmark\"\n"},
        {"E:\\Nivelmark", false, "", "warn<>: Cannot find Drive \"E:\\\"\n"},
        {"C:\\file.txt", false, "", "warn<>: \"C:\\file.txt\" is not a directory\n"},
        {"Nivelmark", false, "", "error<>: getdrivepart \"Nivelmark\" fail\n"},
        {"N:\\Nivelmark", false, "", "warn<>: Not enough space on Drive \"N:\\\" [400.000.000 bytes]\n"},
    };
    // 500,000,000 bytes exceeds the 400,000,000 free on N:, so only the space check refuses
    // "N:\Nivelmark".
    run_state::SetVariableNumber(run_state::kVarDstAppSize, 500'000'000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directory);
        // The parent folder is cleared before each case: a refused directory must leave it empty,
        // while the entered path keeps its given value either way.
        run_state::SetVariableText(run_state::kVarDstAppPath, "");
        run_state::SetVariableText(run_state::kVarDstEnterAppPath, c.directory);
        run_state::SetVariableGiven(run_state::kVarDstEnterAppPath);
        EXPECT_EQ(AcceptGivenInstallDirectory(drives_), c.accepted);
        EXPECT_EQ(run_state::GetVariableText(run_state::kVarDstAppPath), c.parent);
        EXPECT_EQ(run_state::GetVariableText(run_state::kVarDstEnterAppPath), c.directory);
        EXPECT_NE(protocol().find(c.line), std::string::npos) << protocol();
    }
}

}  // namespace
}  // namespace setup
