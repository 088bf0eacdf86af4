// The command-line reference and the README cannot fall behind the
// program: the template's keywords and the exit codes are read from the
// program itself, not from a list kept here.
#include <gtest/gtest.h>

#include "docs/reference_check.h"
#include "setup/arguments.h"

namespace docs_check {
namespace {

const std::string kCommandLineDocument = NM_SOURCE_DIR "/docs/command-line.md";
const std::string kReadme = NM_SOURCE_DIR "/README.md";

std::string Lines(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += problem + "\n";
    return text;
}

TEST(ReferenceDocuments, TheCommandLineReferenceHasEveryKeywordOfTheTemplateWithItsKind) {
    const std::string document = ReadDocument(kCommandLineDocument);
    ASSERT_FALSE(document.empty()) << kCommandLineDocument;
    EXPECT_EQ(Lines(KeywordTableProblems(setup::kProgramTemplate, document)), "");
}

TEST(ReferenceDocuments, TheReadmeAndTheCommandLineReferenceListEveryExitCode) {
    for (const std::string& path : {kReadme, kCommandLineDocument}) {
        SCOPED_TRACE(path);
        const std::string document = ReadDocument(path);
        ASSERT_FALSE(document.empty());
        EXPECT_EQ(Lines(ExitCodeTableProblems(document)), "");
    }
}

// The check itself: a keyword added to the template without a row, a row
// of the wrong kind, a row left over from a keyword that is gone, an exit
// code without a row. Each is named.
TEST(ReferenceCheck, NamesWhatTheDocumentLacksOrGetsWrong) {
    const std::string document = ReadDocument(kCommandLineDocument);
    const std::string program = setup::kProgramTemplate;
    const struct {
        const char* what;
        std::string argTemplate;
        std::string document;
        std::string problems;
    } cases[] = {
        {"a keyword added", program + ",NEWKEYWORD/S", document, "NEWKEYWORD: not in the keyword table\n"},
        {"a number documented as a text", "PAGE/K", "| `PAGE` | number | 0 | start page |\n",
         "PAGE: documented as number, the template makes it text\n"},
        {"a switch documented as a number", "DRY/S", "| `DRY` | number | 0 | dry run |\n",
         "DRY: documented as number, the template makes it switch\n"},
        {"a row without a keyword", "DRY/S", "| `DRY` | switch | off | x |\n| `OLDWORD` | text | none | x |\n",
         "OLDWORD: documented, but not in the template\n"},
        {"names are case-sensitive as the template writes them", "ShortcutAttr0/K",
         "| `SHORTCUTATTR0` | text | none | x |\n",
         "ShortcutAttr0: not in the keyword table\nSHORTCUTATTR0: documented, but not in the template\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Lines(KeywordTableProblems(c.argTemplate, c.document)), c.problems);
    }
}

TEST(ReferenceCheck, NamesAnExitCodeWithoutARow) {
    const std::string table = "| 0 | ok |\n| 1 | a |\n| 2 | b |\n| 3 | c |\n| 4 | d |\n| 5 | e |\n| 6 | f |\n";
    EXPECT_EQ(Lines(ExitCodeTableProblems(table)), "");
    EXPECT_EQ(Lines(ExitCodeTableProblems("| 0 | ok |\n")),
              "exit code 1 (arguments cannot be read): no row\n"
              "exit code 2 (job failed or cancelled): no row\n"
              "exit code 3 (installation missing): no row\n"
              "exit code 4 (destination refused): no row\n"
              "exit code 5 (uninstaller relaunch failed): no row\n"
              "exit code 6 (crash): no row\n");
}

}  // namespace
}  // namespace docs_check
