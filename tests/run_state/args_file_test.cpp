/*
 * Tests of the arguments-file reader. PrepareArgsFileText turns a file into one line by blanking
 * comments, line ends and control characters. ReadArgsFile gets the bytes through an
 * ArgsFileReader callback, prepares them and parses them into slots against a template. It returns
 * null when the reader fails or the parse fails, without writing any message.
 * ReadArgsFileWithStream is the reader that reads a real file from disk.
 */
#include "run_state/args_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "run_state/args_describe.h"

namespace run_state {
namespace {

using run_state::testing::DescribeArgs;
using run_state::testing::RecordingArgsSink;

// The slot index is the position in this template: 0 PRODUCTNAME, 1 DRY, 2 PATHVERSION, 3
// MAINNAME, 4 ADMIN, 5 PRODUCTVERSION. A given /S entry shows as "#1", and /K entries hold text.
constexpr const char* kTemplate = "PRODUCTNAME/K,DRY/S,PATHVERSION/K,MAINNAME/K,ADMIN/S,PRODUCTVERSION/K";

struct PrepareCase {
    std::string bytes;
    std::string expected;
};

TEST(ArgsFile, PreparationBlanksCommentsAndControls) {
    // Every byte that is removed becomes one blank, so the length never changes; "  \t# x\r\nA"
    // becomes 8 blanks and then "A". A "#" starts a comment only after blanks at the start of a
    // line, so "A # stays" keeps it. \a, \b, \f and \t are blanked but \v is kept, and a NUL is
    // blanked only inside a comment.
    const PrepareCase cases[] = {
        {"", ""},
        {"# c\nDRY", "    DRY"},
        {"  \t# x\r\nA", "        A"},
        {"A # stays\n", "A # stays "},
        {"x#\n#y", "x#   "},
        {"#a\r#b\nC", "      C"},
        {"\a\b\f\t\v", "    \v"},
        {"#", " "},
        {"\n\n  #\n", "      "},
        {std::string("# a \0 b\nDRY", 11), std::string("        DRY")},
        {std::string("A\0B", 3), std::string("A\0B", 3)},
    };
    for (const PrepareCase& c : cases) {
        SCOPED_TRACE("bytes |" + c.bytes + "|");
        EXPECT_EQ(PrepareArgsFileText(c.bytes), c.expected);
    }
}

struct FileCase {
    std::string bytes;
    std::string expected;
};

TEST(ArgsFile, ReadsTheFileAsOneQuietLine) {
    const FileCase cases[] = {
        {"", ""},
        {"ADMIN\n"
         "PRODUCTVERSION = \"5.2\"\n"
         "PATHVERSION = \"5\"\n"
         "PRODUCTNAME = \"Nivelmark Pro\"\n"
         "MAINNAME = \"Nivelmark\"\n",
         "0+[Nivelmark Pro] 2+[5] 3+[Nivelmark] 4+#1 5+[5.2]"},
        {"# the product\n"
         "   # indented comment PRODUCTNAME=no\r\n"
         "PRODUCTNAME=a#b\r\n"
         "\tDRY # not a comment\n",
         "FAIL"},
        {"# the product\n"
         "   # indented comment PRODUCTNAME=no\r\n"
         "PRODUCTNAME=a#b\r\n"
         "\tDRY\n",
         "0+[a#b] 1+#1"},
        {"PRODUCTNAME=\"two\nlines\"", "0+[two lines]"},
        {"{?*} DRY", "FAIL"},
        {"bogus", "FAIL"},
        {std::string("DRY\0PRODUCTNAME=x", 17), "1+#1"},
        {std::string("# \0 comment\nDRY", 15), "1+#1"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE("file |" + c.bytes + "|");
        RecordingArgsSink sink;
        const ArgsFileReader reader = [&c](const std::string& path, std::string& bytes) {
            EXPECT_EQ(path, "ops.txt");
            bytes = c.bytes;
            return true;
        };
        // Six is the template's slot count. The sink is there to prove that reading stays quiet
        // even when the parse fails.
        EXPECT_EQ(DescribeArgs(ReadArgsFile("ops.txt", reader, kTemplate, 6, &sink).get()), c.expected);
        EXPECT_EQ(sink.errors, "");
        EXPECT_EQ(sink.output, "");
    }
}

TEST(ArgsFile, AFileThatCannotBeReadGivesNoParse) {
    const ArgsFileReader failing = [](const std::string&, std::string& bytes) {
        bytes = "DRY";
        return false;
    };
    // A failing reader's bytes are ignored, and an empty reader function also gives no parse.
    EXPECT_EQ(ReadArgsFile("ops.txt", failing, kTemplate, 6, nullptr), nullptr);
    EXPECT_EQ(ReadArgsFile("ops.txt", ArgsFileReader(), kTemplate, 6, nullptr), nullptr);
}

TEST(ArgsFile, ALongFileKeepsItsLastValues) {
    std::string bytes;
    while (bytes.size() <= 2 * kMaxArgsLineLength) bytes += "# a comment line that only takes room\n";
    bytes += "PRODUCTNAME=last";
    const ArgsFileReader reader = [&bytes](const std::string&, std::string& out) {
        out = bytes;
        return true;
    };
    EXPECT_EQ(DescribeArgs(ReadArgsFile("long.txt", reader, kTemplate, 6, nullptr).get()), "0+[last]");
}

class ArgsFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Each test gets its own folder under the temporary directory, and any remains from an
        // earlier run are removed first.
        folder_ = std::filesystem::temp_directory_path() / "nm-tests" / (std::string("ArgsFile-") + info->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload keeps TearDown from throwing if the folder cannot be removed.
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = folder_ / name;
        // Binary mode keeps "\r\n", the NUL and the 0xFF byte exactly as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::filesystem::path folder_;
};

TEST_F(ArgsFileOnDisk, StreamReaderReadsRawBytes) {
    const std::string bytes("PRODUCTNAME=\"x\r\ny\"\0\xFF", 20);
    // The output starts as "old" to show that a read replaces it; the empty file then leaves it
    // empty.
    std::string read = "old";
    EXPECT_TRUE(ReadArgsFileWithStream(write("ops.txt", bytes), read));
    EXPECT_EQ(read, bytes);
    EXPECT_TRUE(ReadArgsFileWithStream(write("empty.txt", ""), read));
    EXPECT_EQ(read, "");
    EXPECT_FALSE(ReadArgsFileWithStream((folder_ / "missing.txt").string(), read));
    // A folder is not a readable file, so reading it fails the same way a missing file does.
    EXPECT_FALSE(ReadArgsFileWithStream(folder_.string(), read));
}

TEST_F(ArgsFileOnDisk, ReadsAFileWithTheStreamReader) {
    const std::string path = write("ops.txt", "# written by the setup\nADMIN\nPRODUCTNAME = \"Nivelmark\"\n");
    EXPECT_EQ(DescribeArgs(ReadArgsFile(path, ReadArgsFileWithStream, kTemplate, 6, nullptr).get()),
              "0+[Nivelmark] 4+#1");
    EXPECT_EQ(ReadArgsFile((folder_ / "missing.txt").string(), ReadArgsFileWithStream, kTemplate, 6, nullptr), nullptr);
}

}  // namespace
}  // namespace run_state
