/*
 * Tests that UninstallOpsText turns four product variables into an arguments-file text, and that
 * the setup program's template reads that text back. The text always starts with an ADMIN line,
 * followed by one `KEY = "value"` line for each variable whose expanded text is not empty. Each
 * test gets a fresh variable table, made in SetUp and released in TearDown.
 */
#include "journal/uninstall_ops_text.h"

#include <gtest/gtest.h>

#include <memory>

#include "run_state/args_file.h"
#include "run_state/variables.h"
#include "setup/arguments.h"

namespace journal {
namespace {

class UninstallOpsTextTest : public ::testing::Test {
protected:
    void SetUp() override { run_state::CreateVariableTable(); }
    void TearDown() override { run_state::ReleaseVariableTable(); }
};

struct HeaderCase {
    const char* name;
    const char* productVersion;  // null: not set
    const char* pathVersion;
    const char* productName;
    const char* mainName;
    const char* expected;
};

TEST_F(UninstallOpsTextTest, OneLinePerVariableThatExpandsToAText) {
    // In "references expanded", "%k4.1" takes the path version "5.2" and gives "5.2.1", and "%k1"
    // takes the main name. The double quotes around Pro come back as single quotes. "%k250"
    // expands to nothing, so the product version gets no line at all.
    const HeaderCase cases[] = {
        {"nothing set", nullptr, nullptr, nullptr, nullptr, "ADMIN\n"},
        {"all empty", "", "", "", "", "ADMIN\n"},
        {"all set", "5.2.1", "5.2", "Nivelmark Titler", "Nivelmark",
         "ADMIN\nPRODUCTVERSION = \"5.2.1\"\nPATHVERSION = \"5.2\"\nPRODUCTNAME = \"Nivelmark Titler\"\n"
         "MAINNAME = \"Nivelmark\"\n"},
        {"main name only", nullptr, "", nullptr, "Nivelmark", "ADMIN\nMAINNAME = \"Nivelmark\"\n"},
        {"references expanded", "%k4.1", "5.2", "%k1 \"Pro\"", "Nivel\\mark",
         "ADMIN\nPRODUCTVERSION = \"5.2.1\"\nPATHVERSION = \"5.2\"\nPRODUCTNAME = \"Nivel\\mark 'Pro'\"\n"
         "MAINNAME = \"Nivel\\mark\"\n"},
        {"a reference to nothing", "%k250", nullptr, nullptr, nullptr, "ADMIN\n"},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is made again for every case so that values set by an earlier case do not
        // carry over. Without this, "main name only" would also show the lines left by "all set".
        run_state::CreateVariableTable();
        const std::pair<int, const char*> values[] = {{run_state::kVarProductVersion, c.productVersion},
                                                      {run_state::kVarPathVersion, c.pathVersion},
                                                      {run_state::kVarViewProductName, c.productName},
                                                      {run_state::kVarProductName, c.mainName}};
        for (const auto& [id, text] : values) {
            // A null text leaves the variable unset. This keeps "not set" apart from "set to
            // empty", and both are expected to give no line.
            if (text) run_state::SetVariableText(id, text);
        }
        EXPECT_EQ(UninstallOpsText(), c.expected);
    }
}

// The reader takes a quoted value up to the next double quote, without
// escapes: blanks, commas, "=" and backslashes inside a value survive; a
// double quote comes back as a single quote.
TEST_F(UninstallOpsTextTest, TheArgumentsFileReaderReadsEveryValueBackWhole) {
    run_state::SetVariableText(run_state::kVarProductVersion, "5.2 beta, build=7");
    run_state::SetVariableText(run_state::kVarPathVersion, "5.2");
    run_state::SetVariableText(run_state::kVarViewProductName, "Nivelmark \"Titler\" Pro");
    run_state::SetVariableText(run_state::kVarProductName, "Nivel\\mark");
    const std::string text = UninstallOpsText();
    const run_state::ArgsFileReader reader = [&text](const std::string& path, std::string& bytes) {
        EXPECT_EQ(path, kUninstallOpsFileName);
        bytes = text;
        return true;
    };
    // The setup program's own template and slot count are used, so the test checks exactly what
    // that program would read. The null sink means no messages are collected.
    const std::unique_ptr<run_state::ArgsParse> parse = run_state::ReadArgsFile(
        kUninstallOpsFileName, reader, setup::kProgramTemplate, setup::kProgramSlotCount, nullptr);
    ASSERT_NE(parse, nullptr) << text;
    // ADMIN is a switch without a value, so only whether it is given can be checked.
    EXPECT_TRUE(parse->slot(setup::kArgAdmin).given);
    EXPECT_EQ(parse->slot(setup::kArgProductVersion).text, "5.2 beta, build=7");
    EXPECT_EQ(parse->slot(setup::kArgPathVersion).text, "5.2");
    // A double quote inside a value cannot survive the round trip; the single quotes show it was
    // turned into one.
    EXPECT_EQ(parse->slot(setup::kArgProductName).text, "Nivelmark 'Titler' Pro");
    EXPECT_EQ(parse->slot(setup::kArgMainName).text, "Nivel\\mark");
}

}  // namespace
}  // namespace journal
