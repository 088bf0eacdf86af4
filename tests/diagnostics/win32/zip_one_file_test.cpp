/*
 * Checks that zipOneFile packs one file under its own base name and reports through the mail log
 * hooks, a progress line on success and one error line naming the cause on failure. The fixture
 * routes both hooks into two global vectors, clears them per test and unhooks afterwards.
 * FirstEntry reads the archive's first local header and inflates its data with zlib, so the test
 * compares the round-tripped bytes rather than only the archive's presence.
 */
#include "diagnostics/win32/zip_one_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "diagnostics/mail_log.h"
#include "run_state/scratch_protocol_environment.h"

namespace diagnostics::win32 {
namespace {

// Global because the hooks are lambdas without captures, which have nowhere else to record.
std::vector<std::string> gProgress;
std::vector<std::string> gErrors;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned Field16(const std::string& bytes, std::size_t at) {
    // Little-endian 16-bit field: bytes 0x16 0x00 read as 22.
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// The first entry's name and inflated bytes, read from its local header.
std::pair<std::string, std::string> FirstEntry(const std::string& archive) {
    // Anything too short for a local header or without its signature gives an empty name and
    // content.
    if (archive.size() < 30 || archive.compare(0, 4, "PK\x03\x04") != 0) return {};
    const std::size_t nameLength = Field16(archive, 26);
    // The data follows the 30-byte fixed part, the name and the extra field; a 22-character name
    // and no extra field put it at 52.
    const std::size_t dataStart = 30 + nameLength + Field16(archive, 28);
    z_stream z{};
    // Negative window bits select raw deflate, the form zip entries store, with no zlib header.
    inflateInit2(&z, -MAX_WBITS);
    // Room for 1 MiB of output; an entry that inflates larger does not reach Z_STREAM_END and
    // comes back empty.
    std::string out(1 << 20, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(archive.data() + dataStart));
    z.avail_in = static_cast<uInt>(archive.size() - dataStart);
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    out.resize(result == Z_STREAM_END ? z.total_out : 0);
    inflateEnd(&z);
    return {archive.substr(30, nameLength), out};
}

class ZipOneFile : public run_state::testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        gProgress.clear();
        gErrors.clear();
        SetMailLogHooks([](std::string_view line) { gProgress.emplace_back(line); },
                        [](std::string_view line) { gErrors.emplace_back(line); });
        folder_ = root_.string();
    }
    void TearDown() override {
        // Unhooked so code run after this test does not write into these vectors.
        SetMailLogHooks(nullptr, nullptr);
        ScratchFolderTest::TearDown();
    }
    std::string folder_;
};

TEST_F(ZipOneFile, PacksTheFileUnderItsOwnName) {
    std::string bytes;
    // 9000 bytes cycling through NUL, CR, LF, 0x1A and 0xFF, bytes a text-mode path would alter or
    // stop at, so equality shows the file is handled as binary.
    for (int i = 0; i < 9000; ++i) bytes += "\0\r\n\x1a\xff"[i % 5];
    const std::string source = folder_ + "\\nivelmark-protocol.txt";
    std::ofstream(source, std::ios::binary) << bytes;
    const std::string archive = folder_ + "\\-tmp-extroversion-a0.zip";

    ASSERT_TRUE(zipOneFile(source, archive));
    const auto [name, content] = FirstEntry(ReadAll(archive));
    EXPECT_EQ(name, "nivelmark-protocol.txt");
    EXPECT_TRUE(content == bytes);
    EXPECT_EQ(gProgress, std::vector<std::string>{"Zip \"" + source + "\" -> \"" + archive + "\"\n"});
    EXPECT_TRUE(gErrors.empty());
}

TEST_F(ZipOneFile, FailuresNameTheirCause) {
    const std::string missingSource = folder_ + "\\gone.txt";
    EXPECT_FALSE(zipOneFile(missingSource, folder_ + "\\a.zip"));
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_EQ(gErrors[0].rfind("Error in opening " + missingSource + " for reading: ", 0), 0u) << gErrors[0];
    // The failed call must leave no archive behind.
    EXPECT_FALSE(std::ifstream(folder_ + "\\a.zip").good()) << "a partial archive is removed";

    gErrors.clear();
    const std::string unwritable = folder_ + "\\no such folder\\a.zip";
    // With both the archive folder and the source missing, the one error reported is the
    // archive's.
    EXPECT_FALSE(zipOneFile(missingSource, unwritable));
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_EQ(gErrors[0].rfind("Open for writting \"" + unwritable + "\": ", 0), 0u) << gErrors[0];
}

}  // namespace
}  // namespace diagnostics::win32
