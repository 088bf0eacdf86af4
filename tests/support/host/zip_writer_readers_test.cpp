// Archives of the zip writer read back by independent readers: minizip's
// reader in this process, and Info-ZIP's unzip and Python's zipfile as
// programs.
#include "support/zip_writer.h"

#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace support {
namespace {

namespace fs = std::filesystem;

// Writes the archive to a binary file. Write returns false once the stream has failed.
class FileSink final : public ZipSink {
public:
    explicit FileSink(const fs::path& path) : out_(path, std::ios::binary) {}
    bool Write(const void* data, std::size_t size) override {
        out_.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        return static_cast<bool>(out_);
    }

private:
    std::ofstream out_;
};

// One entry as it is written: its name, its bytes and the time given to OpenEntry.
struct Member {
    std::string name;
    std::string bytes;
    ZipTime time;
};

// Builds three entries with different traits: 5000 lines of repetitive text that compress well, an
// empty file, and 300000 random bytes that barely compress. The fixed seed 7 gives the same bytes
// on every run.
std::vector<Member> SampleMembers() {
    std::string protocol;
    for (int i = 0; i < 5000; ++i)
        protocol += "Copy file " + std::to_string(i) + " -> C:\\Program Files\\Nivelmark\r\n";
    std::string noise(300000, '\0');
    std::mt19937 random(7);
    for (char& c : noise) c = static_cast<char>(random());
    // The third name is split after \xBC because a hex escape would otherwise swallow the
    // following 'f'. Its two-byte UTF-8 character makes it the only non-ASCII name.
    return {
        {"nivelmark-protocol.txt", protocol, {2026, 12, 13, 14, 35, 59}},
        {"empty.txt", "", {2026, 1, 2, 3, 4, 6}},
        {"Pr\xC3\xBC"
         "fung.bin",
         noise,
         {1999, 12, 31, 23, 59, 58}},
    };
}

class ZipWriterReaders : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps simultaneous runs from sharing one folder.
        folder_ = fs::temp_directory_path() / ("nm-zip-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        archive_ = folder_ / "archive.zip";
        // The sink and the writer live only inside SetUp, so the file stream is closed before any
        // test body opens the archive.
        FileSink sink(archive_);
        ZipWriter zip(sink);
        for (const Member& m : members_) {
            // A failed ASSERT ends SetUp early, and gtest then does not run the test body.
            ASSERT_TRUE(zip.OpenEntry(m.name, m.time)) << zip.Error();
            // In pieces of odd sizes, as a file is read in blocks.
            for (std::size_t at = 0; at < m.bytes.size(); at += 4093) {
                // The last piece takes what is left. For example, 300000 bytes give 73 pieces of
                // 4093 and a last piece of 1211. The empty entry gets no Write call at all.
                const std::size_t n = std::min<std::size_t>(4093, m.bytes.size() - at);
                ASSERT_TRUE(zip.Write(m.bytes.data() + at, n)) << zip.Error();
            }
            ASSERT_TRUE(zip.CloseEntry()) << zip.Error();
        }
        ASSERT_TRUE(zip.Close()) << zip.Error();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Built when the fixture is constructed, before SetUp uses it.
    const std::vector<Member> members_ = SampleMembers();
    fs::path folder_;
    fs::path archive_;
};

TEST_F(ZipWriterReaders, MinizipReadsEveryEntryBackWithItsNameTimeAndBytes) {
    unzFile zip = unzOpen(archive_.c_str());
    ASSERT_NE(zip, nullptr);
    ASSERT_EQ(unzGoToFirstFile(zip), UNZ_OK);
    for (const Member& m : members_) {
        SCOPED_TRACE(m.name);
        char name[256];
        unz_file_info info;
        ASSERT_EQ(unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0), UNZ_OK);
        EXPECT_EQ(std::string(name), m.name);
        // 8 is the zip method number for deflate.
        EXPECT_EQ(info.compression_method, 8u);
        EXPECT_EQ(info.uncompressed_size, m.bytes.size());
        // minizip's tm_unz holds the full year and counts months from 0, hence the +1.
        EXPECT_EQ(info.tmu_date.tm_year, static_cast<uInt>(m.time.year));
        EXPECT_EQ(info.tmu_date.tm_mon + 1, static_cast<uInt>(m.time.month));
        EXPECT_EQ(info.tmu_date.tm_mday, static_cast<uInt>(m.time.day));
        EXPECT_EQ(info.tmu_date.tm_hour, static_cast<uInt>(m.time.hour));
        EXPECT_EQ(info.tmu_date.tm_min, static_cast<uInt>(m.time.minute));
        // Zip's DOS time keeps seconds in two-second steps, so 59 reads back as 58.
        EXPECT_EQ(info.tmu_date.tm_sec, static_cast<uInt>(m.time.second / 2 * 2));
        // Bit 0x800 of the general purpose flag marks a UTF-8 name. Only the name with the 0xC3
        // lead byte should carry it.
        EXPECT_EQ((info.flag & 0x800) != 0, m.name.find('\xC3') != std::string::npos);

        ASSERT_EQ(unzOpenCurrentFile(zip), UNZ_OK);
        // One byte more than expected, so an entry that is too long shows up as a mismatch instead
        // of fitting exactly.
        std::string bytes(m.bytes.size() + 1, '\0');
        const int got = unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
        EXPECT_EQ(unzCloseCurrentFile(zip), UNZ_OK);  // checks the CRC
        EXPECT_TRUE(bytes == m.bytes);
        const int next = unzGoToNextFile(zip);
        // After the last entry, moving on reports the end of the list instead of UNZ_OK.
        EXPECT_TRUE(next == UNZ_OK || next == UNZ_END_OF_LIST_OF_FILE);
    }
    EXPECT_EQ(unzGoToNextFile(zip), UNZ_END_OF_LIST_OF_FILE);
    unzClose(zip);
    // Compressible text shrinks.
    EXPECT_LT(fs::file_size(archive_), members_[0].bytes.size() / 4 + members_[2].bytes.size() + 1000);
}

TEST_F(ZipWriterReaders, UnzipAndPythonAcceptTheArchive) {
    // Single quotes hand the path to the shell as one word, which holds as long as the path
    // contains no single quote.
    const std::string quoted = "'" + archive_.string() + "'";
    // unzip -t tests every entry's data and -q keeps it quiet. An exit status of 0 means every
    // entry passed.
    EXPECT_EQ(std::system(("unzip -tq " + quoted + " >/dev/null").c_str()), 0);
    // testzip returns the first bad entry's name or None. The script also requires exactly three
    // names and an empty read of empty.txt.
    const std::string check =
        "python3 -c 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
        "sys.exit(1 if z.testzip() is not None or len(z.namelist()) != 3 or "
        "z.read(\"empty.txt\") != b\"\" else 0)' " +
        quoted;
    EXPECT_EQ(std::system(check.c_str()), 0);
}

}  // namespace
}  // namespace support
