/*
 * Tests T_CopyJob with kCopyTree, which walks a source folder into a destination root, and with
 * single files where blocks or the journal matter. RecordingProgress keeps every text and fraction
 * a job reports and can abort after a given number of texts. The CopyTree fixture adds Snapshot,
 * which maps every scratch file to its size and time, and ExpectRun. ExpectRun matches the
 * protocol's header and footer exactly but its middle blocks in any order, since the file system
 * chooses the listing order. The tests cover time-mode reruns, case-insensitive destinations,
 * patterns, aborts, a failure among files copied ahead, large files, unusable roots, the
 * requester's answers, journal records, dry runs and undo records.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "jobs/copy_flags.h"
#include "jobs/copy_job.h"
#include "jobs/win32/copy_job_fixture.h"
#include "journal/journal.h"
#include "journal/journal_test_texts.h"
#include "journal/undo_record.h"
#include "support/format.h"
#include "support/path_text.h"
#include "support/win32/handles.h"
#include "support/win32/wide.h"

namespace jobs {
namespace {

using testing::CopyJobTest;
using testing::FileTime;
using testing::ErrorRequestText;
using testing::kOneHour;
using testing::kSomeTime;
using testing::OkRequestBlock;
using testing::ReplaceAll;
using testing::Tagged;
using testing::TimeText;

// Records what a job shows; aborts once `abortAfterFiles` files were shown.
class RecordingProgress final : public T_JobProgress {
public:
    // The default of -1 never aborts.
    explicit RecordingProgress(int abortAfterFiles = -1) : abortAfterFiles_(abortAfterFiles) {}
    void SetFraction(double fraction) override { fractions.push_back(fraction); }
    void SetStep(int, int) override {}
    void BeginJob(int, int, int) override {}
    // True once more texts were shown than abortAfterFiles: with 1, the pass-one text and the
    // first file's text make two, so the job stops before the second file.
    bool IsAborted() override { return abortAfterFiles_ >= 0 && static_cast<int>(texts.size()) > abortAfterFiles_; }
    void SetText(const std::string& text) override { texts.push_back(text); }

    std::vector<std::string> texts;
    std::vector<double> fractions;

private:
    int abortAfterFiles_;
};

class CopyTree : public CopyJobTest {
protected:
    // Every file below the scratch folder but the protocol: path, size, time.
    std::map<std::string, std::pair<std::uint64_t, FileTime>> Snapshot(const std::string& relative = "") {
        // Recursive: keys are relative to the scratch folder, a folder appears with a trailing
        // backslash and {0, 0}, and merge adds the entries found below it.
        std::map<std::string, std::pair<std::uint64_t, FileTime>> files;
        std::vector<support::files::DirectoryEntry> entries;
        const std::string directory = relative.empty() ? folder_ : Path(relative);
        EXPECT_TRUE(support::files::ListDirectory(directory, entries)) << directory;
        for (const auto& entry : entries) {
            if (entry.name == "." || entry.name == "..") continue;
            const std::string child = relative.empty() ? entry.name : relative + "\\" + entry.name;
            // Only the top level can hold this name, since deeper children carry their folder as a
            // prefix.
            if (child == "protocol.txt") continue;
            if (entry.IsDirectory()) {
                files[child + "\\"] = {0, 0};
                files.merge(Snapshot(child));
            } else {
                files[child] = {entry.size, entry.lastWriteTime};
            }
        }
        return files;
    }

    // The middle of a run's protocol holds these blocks in the order of the
    // directory listing, which the file system chooses.
    static void ExpectBlocksInAnyOrder(std::string middle, const std::vector<std::string>& blocks) {
        // Each block must be found and is erased once found, so a missing, repeated or extra piece
        // of text leaves the check failing.
        for (const std::string& block : blocks) {
            const std::size_t at = middle.find(block);
            ASSERT_NE(at, std::string::npos) << block << "\nnot in\n" << middle;
            middle.erase(at, block.size());
        }
        EXPECT_EQ(middle, "");
    }

    static void ExpectRun(const RunResult& run, const std::string& header, bool result,
                          const std::vector<std::string>& blocks) {
        EXPECT_EQ(run.result, result);
        const std::string footer = Footer(result);
        ASSERT_EQ(run.protocol.rfind(header, 0), 0u) << run.protocol;
        // Guards the substr calls below against a protocol shorter than header and footer
        // together.
        ASSERT_GE(run.protocol.size(), header.size() + footer.size());
        EXPECT_EQ(run.protocol.substr(run.protocol.size() - footer.size()), footer);
        ExpectBlocksInAnyOrder(run.protocol.substr(header.size(), run.protocol.size() - header.size() - footer.size()),
                               blocks);
    }
};

TEST_F(CopyTree, TimeModeCopiesOnceThenSkipsEverything) {
    const std::pair<const char*, const char*> files[] = {
        {"a.txt", "alpha"}, {"b.txt", "bravo!"}, {"sub\\c.txt", "charlie"}, {"sub\\deeper\\d.txt", "delta delta"}};
    for (const auto& [name, bytes] : files) MakeFile(std::string("src\\") + name, bytes);
    // Lies in a folder whose name begins with ".", which the walk must leave out.
    MakeFile("src\\.svn\\entries", "not installed");
    const std::string source = Path("src");
    const std::string destination = Path("dst");
    // "0x11" is the flags text of kCopyTree | kCopyTime.
    const std::string header = Header(source, destination, "", "0x11");

    std::vector<std::string> first, second;
    for (const auto& [name, bytes] : files) {
        // The blocks name each file without its folder; all files share kSomeTime from MakeFile.
        const std::string file = std::string(support::path::FilePart(name));
        const std::string size = std::to_string(std::string(bytes).size());
        first.push_back("Source \"" + file + "\" [" + size + " Bytes, " + TimeText(kSomeTime) + "]\nCopy " + file +
                        "\n");
        second.push_back("Source \"" + file + "\" [" + size + " Bytes, " + TimeText(kSomeTime) + "]\nSkip " + file +
                         " [" + size + " Bytes, " + TimeText(kSomeTime) + "] - is up to date\n");
    }
    T_CopyJob job("Copy Files", source, destination, kCopyTree | kCopyTime, "", 5);
    ExpectRun(Run(job), header, true, first);
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Content(std::string("dst\\") + name), bytes);
        EXPECT_EQ(WriteTime(std::string("dst\\") + name), kSomeTime);
    }
    EXPECT_FALSE(Exists("dst\\.svn")) << "directories beginning with \".\" are not walked";

    // A second job over the same folders finds every destination with the source's time, so it
    // skips all four.
    T_CopyJob again("Copy Files", source, destination, kCopyTree | kCopyTime, "", 5);
    ExpectRun(Run(again), header, true, second);
}

// Files already in a destination folder are found whatever the case of
// their names, with their tags and their write protection.
TEST_F(CopyTree, DecidesOnExistingDestinationsInAnyCase) {
    const std::string newer = Tagged("x.dll 5.2.17");
    const std::string older = Tagged("old.dll 5.2.9");
    const std::string locked = Tagged("locked.dll 6.0");
    MakeFile("src\\x.dll", newer);
    MakeFile("src\\old.dll", older);
    MakeFile("src\\locked.dll", locked);
    // Destination names differ from the sources' in case. X.DLL is older and gets overwritten.
    // OLD.dll is skipped because 5.10.0 is newer than 5.2.9 when the parts compare as numbers. The
    // read-only locked.dll is older and gets overwritten after its write protection is cleared.
    MakeFile("dst\\X.DLL", Tagged("x.dll 5.2.9"));
    MakeFile("dst\\OLD.dll", Tagged("old.dll 5.10.0"));
    MakeFile("dst\\locked.dll", Tagged("locked.dll 5.0"));
    const std::string destination = Path("dst");
    ASSERT_TRUE(support::files::SetAttributes(Path("dst\\locked.dll"), support::files::kAttributeReadOnly));

    T_CopyJob job("", Path("src"), destination, kCopyTree | kCopyVersion, "", 5);
    const auto bytes = [](const std::string& file) { return std::to_string(file.size()); };
    ExpectRun(Run(job), Header(Path("src"), destination, "", "0x3"), true,
              {"Source \"x.dll\" [" + bytes(newer) + " Bytes] V5.2.17 :: x.dll 5.2.17\nDestination V5.2.9\n"
               "Overwrite x.dll\n",
               "Source \"old.dll\" [" + bytes(older) + " Bytes] V5.2.9 :: old.dll 5.2.9\nDestination V5.10.0\n"
               "Skip old.dll - is up to date\n",
               "Source \"locked.dll\" [" + bytes(locked) + " Bytes] V6.0.0 :: locked.dll 6.0\nDestination V5.0.0\n"
               "Overwrite locked.dll\n\nMkDir \"" + destination + "\"\nis write protected\n"});
    EXPECT_EQ(Content("dst\\x.dll"), newer);
    // The name in another case still reads OLD.dll, since Windows file names ignore case.
    EXPECT_EQ(Content("dst\\old.dll"), Tagged("old.dll 5.10.0"));
    EXPECT_EQ(Content("dst\\locked.dll"), locked);
}

TEST_F(CopyTree, PatternAndProgress) {
    MakeFile("src\\a.exe", std::string(1000, 'a'));
    MakeFile("src\\b.dll", std::string(3000, 'b'));
    MakeFile("src\\readme.txt", std::string(5000, 'r'));
    MakeFile("src\\sub\\c.DLL", std::string(4000, 'c'));
    RecordingProgress progress;
    // The pattern holds two wildcards separated by ";" and matches case-insensitively, so c.DLL in
    // the subfolder is copied and readme.txt is not.
    T_CopyJob job("", Path("src"), Path("dst"), kCopyTree, "*.exe;*.dll", 5);
    EXPECT_TRUE(Run(job, progress).result);

    EXPECT_EQ(Snapshot("dst"), (std::map<std::string, std::pair<std::uint64_t, FileTime>>{
                                   {"dst\\a.exe", {1000, kSomeTime}},
                                   {"dst\\b.dll", {3000, kSomeTime}},
                                   {"dst\\sub\\", {0, 0}},
                                   {"dst\\sub\\c.DLL", {4000, kSomeTime}},
                               }));
    ASSERT_FALSE(progress.texts.empty());
    // The first text belongs to the pass that sums the sizes; the rest are the copied source
    // paths, compared as a set because the walk's order varies.
    EXPECT_EQ(progress.texts[0], "Calculate total size ...");
    const std::set<std::string> shown(progress.texts.begin() + 1, progress.texts.end());
    EXPECT_EQ(shown, (std::set<std::string>{Path("src\\a.exe"), Path("src\\b.dll"), Path("src\\sub\\c.DLL")}));
    // Fractions may never go back and must end at exactly 1.0.
    EXPECT_TRUE(std::is_sorted(progress.fractions.begin(), progress.fractions.end()));
    ASSERT_FALSE(progress.fractions.empty());
    EXPECT_DOUBLE_EQ(progress.fractions.back(), 1.0);
}

TEST_F(CopyTree, AnAbortStopsBetweenFiles) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) MakeFile(std::string("src\\") + name, name);
    // Aborts once two texts were shown, after the first file's text.
    RecordingProgress progress(1);
    T_CopyJob job("", Path("src"), Path("dst"), kCopyTree, "", 5);
    EXPECT_FALSE(Run(job, progress).result);
    ASSERT_EQ(progress.texts.size(), 2u) << "the text of pass one and the first file";
    const std::string first(support::path::FilePart(progress.texts[1]));
    // Each file holds its own name, so whichever came first is 5 bytes.
    std::map<std::string, std::pair<std::uint64_t, FileTime>> expected{{"dst\\" + first, {5, kSomeTime}}};
    EXPECT_EQ(Snapshot("dst"), expected);
}

// Small new files are copied ahead of their turn by helper threads. One
// that fails among them (its source is in use) is logged and asked about
// once, in its turn; the tree stops there, and what was copied ahead of
// the stop is taken back: the journal and the destination hold exactly the
// files before it, in the order of the walk.
TEST_F(CopyTree, AFailureAmongFilesCopiedAheadStopsInItsTurn) {
    constexpr int kFiles = 40;
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = support::Format("f%d.dat", 100 + i);
        // File f1NN.dat carries the tag version 1.(NN), so each file's expected version can be
        // worked out from its name.
        MakeFile("src\\" + name, Tagged(support::Format("%s 1.%d", name, i)));
    }
    std::vector<support::files::DirectoryEntry> walk;
    ASSERT_TRUE(support::files::ListDirectory(Path("src"), walk));
    ASSERT_EQ(walk.size(), static_cast<std::size_t>(kFiles));
    // The failing file is the middle one in listing order, which is the order of the walk.
    const std::string failing = walk[kFiles / 2].name;
    const std::string destination = Path("dst");
    // Held open without sharing: the copy cannot read it.
    const support::win32::FileHandle held(::CreateFileW(support::win32::Wide(Path("src\\" + failing)).c_str(),
                                                        GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);

    // Version, time and record flags on a fresh destination make every file a new copy that is
    // journaled.
    T_CopyJob job("", Path("src"), destination, kCopyTree | kCopyVersion | kCopyTime | kCopyRecord, "", 5);
    const RunResult run = Run(job);
    EXPECT_FALSE(run.result);

    std::vector<std::string> copiedInOrder;
    std::set<std::string> arrived;
    std::string lines;
    for (int i = 0; i < kFiles / 2; ++i) {
        const std::string& name = walk[i].name;
        copiedInOrder.push_back(name);
        arrived.insert(destination + "\\" + name);
        // The minor version comes from the name's digits less 100: "f107.dat" gives 7, so its line
        // reads "V1.7.0 :: f107.dat 1.7".
        const std::string minor = std::to_string(std::stoi(name.substr(1, 3)) - 100);
        lines += "Source \"" + name + "\" [" + std::to_string(walk[i].size) + " Bytes] V1." + minor + ".0 :: " + name +
                 " 1." + minor + "\nCopy " + name + "\n";
    }
    const std::size_t failure = run.protocol.find("Copy " + failing + "\n");
    ASSERT_NE(failure, std::string::npos) << run.protocol;
    EXPECT_NE(run.protocol.find(lines), std::string::npos) << "the files before it, in turn:\n" << run.protocol;
    // The first and the last occurrence coincide, so the error is logged at most once; the next
    // check places it after the failing file's announcement.
    EXPECT_EQ(run.protocol.find("Win32Err=32\n"), run.protocol.rfind("Win32Err=32\n"));
    EXPECT_NE(run.protocol.find("error<>: Win32Err=32\n", failure), std::string::npos) << run.protocol;
    // No file after the failing one may be named in the protocol.
    for (int i = kFiles / 2 + 1; i < kFiles; ++i) {
        EXPECT_EQ(run.protocol.find("\"" + walk[i].name + "\""), std::string::npos) << walk[i].name;
    }
    // Only questions whose body names a path in the destination count; exactly one may come, and
    // it must name the failing file.
    int questions = 0;
    for (const run_state::RequesterRequest& request : requester_.asked) {
        if (request.body.find(destination + "\\") != std::string::npos) {
            ++questions;
            EXPECT_NE(request.body.find(destination + "\\" + failing), std::string::npos) << request.body;
        }
    }
    EXPECT_EQ(questions, 1);

    std::set<std::string> recorded;
    for (const std::string& item : journal::testing::SplitItems(journal::ReadJournal(journal::kKindCopy))) {
        if (!item.empty()) recorded.insert(item);
    }
    // The copy journal must list exactly the files before the failing one; files copied ahead of
    // the stop must be neither recorded nor left in the destination.
    EXPECT_EQ(recorded, arrived);
    std::set<std::string> present;
    std::vector<support::files::DirectoryEntry> copied;
    ASSERT_TRUE(support::files::ListDirectory(destination, copied));
    for (const auto& entry : copied) present.insert(destination + "\\" + entry.name);
    EXPECT_EQ(present, arrived);
    for (const std::string& name : copiedInOrder) EXPECT_EQ(Content("dst\\" + name), Content("src\\" + name));
}

// A file larger than the job's buffer goes in blocks, with the progress
// after each; a new one's tag comes from the bytes copied, wherever it is.
TEST_F(CopyTree, LargeFilesReportEachBlock) {
    // 9 MiB, which the protocol shows as 9.437.184 bytes.
    std::string bytes(9 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919) >> 7);
    const std::string tag = "$VER: big.dat 2.1 (13.12.2026)";
    // Puts the tag and a newline 4096 bytes before the end, far from the start, so the version
    // must come from the bytes actually copied.
    bytes.replace(bytes.size() - 4096, tag.size() + 1, tag + '\n');
    MakeFile("src\\big.dat", bytes);
    const struct {
        const char* name;
        bool tree;
    } cases[] = {{"a tree", true}, {"a single file", false}};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string destination = "dst" + std::to_string(++index);
        ASSERT_TRUE(support::files::MakeDirectoryWithParents(Path(destination)));
        RecordingProgress progress;
        const std::string source = c.tree ? Path("src") : Path("src\\big.dat");
        // A tree job targets the folder, a single-file job the file's own path.
        const std::string target = c.tree ? Path(destination) : Path(destination + "\\big.dat");
        T_CopyJob job("", source, target, (c.tree ? kCopyTree : 0) | kCopyVersion | kCopyTime, "", 5);
        const RunResult run = Run(job, progress);
        EXPECT_TRUE(run.result);
        EXPECT_NE(run.protocol.find("Source \"big.dat\" [9.437.184 Bytes] V2.1.0 :: big.dat 2.1 (13.12.2026)\n"
                                    "Copy big.dat\n"),
                  std::string::npos)
            << run.protocol;
        EXPECT_TRUE(Content(destination + "\\big.dat") == bytes);
        EXPECT_EQ(WriteTime(destination + "\\big.dat"), kSomeTime);
        // Nine 1 MiB blocks give at least nine reports.
        EXPECT_GE(progress.fractions.size(), 9u) << "one report per block of 1 MiB";
        EXPECT_TRUE(std::is_sorted(progress.fractions.begin(), progress.fractions.end()));
        ASSERT_FALSE(progress.fractions.empty());
        EXPECT_DOUBLE_EQ(progress.fractions.back(), 1.0);
    }
}

struct RootCase {
    const char* name;
    const char* source;
    const char* destination;
    std::string lines;  // between header and footer; <src> and <dst> stand for the paths
};

TEST_F(CopyTree, ARootThatCannotBeUsedStopsTheJob) {
    constexpr char kInUse[] = "The process cannot access the file because it\nis being used by another process";
    constexpr char kInUseRequestText[] =
        "File already in use.\nPlease close all open programs affected by\nthis installation before continuing.";
    MakeFile("src\\a.txt", "a");
    MakeFile("file", "where the destination root should go");
    // A missing source gives an attr error with code 2 and an OK requester naming the source; a
    // destination root that is a file gives a mkdir error with code 203 and a "Unable to create
    // directory" requester.
    const RootCase cases[] = {
        {"a missing source", "missing", "dst",
         "error<>: attr: \"<src>\": 2, No such file or directory\n" +
             OkRequestBlock(ErrorRequestText("<src>", "No such file or directory", 2, ""))},
        {"a destination root that is a file", "src", "file",
         std::string("error<>: mkdir \"<dst>\": 203, ") + kInUse + "\n" + std::string(testing::kDate) +
             "\n------ BOOL-Req: \"\" ------\nUnable to create directory\n\n \"<dst>\" \n\n+++ " + kInUseRequestText +
             " (203) +++\n\n------>> Ok <<------\n\n"},
    };
    for (const RootCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = Path(c.source);
        const std::string destination = Path(c.destination);
        T_CopyJob job("", source, destination, kCopyTree, "", 5);
        const RunResult run = Run(job);
        std::string expected = Header(source, destination, "", "0x1") + c.lines + Footer(false);
        ReplaceAll(expected, "<src>", source);
        ReplaceAll(expected, "<dst>", destination);
        EXPECT_FALSE(run.result);
        EXPECT_EQ(run.protocol.substr(0, expected.size()), expected);
        // Whatever happened, the destination must not be a directory afterwards.
        EXPECT_FALSE(Exists(c.destination) && support::files::IsDirectory(destination));
    }
}

struct AnswerCase {
    std::vector<run_state::RequesterAnswer> answers;
    bool result;
    int reportedErrors;
};

TEST_F(CopyTree, AsksAboutTheFirstThreeFailuresOnly) {
    using run_state::RequesterAnswer;
    // Three Yes answers let the job go on and succeed with 3 errors reported even though there are
    // four failing files; Yes then No stops it after two, and it fails with 2 errors reported.
    const AnswerCase cases[] = {
        {{RequesterAnswer::Yes, RequesterAnswer::Yes, RequesterAnswer::Yes}, true, 3},
        {{RequesterAnswer::Yes, RequesterAnswer::No}, false, 2},
    };
    // Files without a tag fail in version mode.
    for (const char* name : {"a.dll", "b.dll", "c.dll", "d.dll"}) MakeFile(std::string("src\\") + name, "untagged");
    int index = 0;
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.reportedErrors);
        const std::string destination = Path("dst" + std::to_string(++index));
        requester_.asked.clear();
        // Answers are queued for the requester in the order they will be needed.
        for (RequesterAnswer answer : c.answers) requester_.answer(answer);
        T_CopyJob job("", Path("src"), destination, kCopyTree | kCopyVersion, "", 5);
        EXPECT_EQ(Run(job).result, c.result);

        // One question per answer, plus the final report.
        ASSERT_EQ(requester_.asked.size(), c.answers.size() + 1);
        std::set<std::string> askedAbout;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            const run_state::RequesterRequest& question = requester_.asked[i];
            EXPECT_EQ(question.kind, run_state::RequesterKind::YesNo);
            for (const char* name : {"a.dll", "b.dll", "c.dll", "d.dll"}) {
                const std::string path = destination + "\\" + name;
                // A question asks whether to ignore error 201, "unknown error", for one file and
                // continue.
                if (question.body == ErrorRequestText(path, "unknown error", 201, "\n\nIgnore and continue?"))
                    askedAbout.insert(path);
            }
        }
        EXPECT_EQ(askedAbout.size(), c.answers.size()) << "one question per failed file";
        const run_state::RequesterRequest& report = requester_.asked.back();
        EXPECT_TRUE(report.withCancel);
        EXPECT_EQ(report.body.rfind("Routine finished with " + std::to_string(c.reportedErrors) + " errors.\n", 0), 0u)
            << report.body;
    }
}

struct JournalCase {
    const char* name;
    CopyFlags flags;
    bool rootExists;
    std::vector<std::string> files;    // "copy", relative to the destination root; "" is the root
    std::vector<std::string> folders;  // "copy-dir", relative to the scratch folder
};

// Every file a recording tree copies is recorded, and every folder it made;
// a folder that was there before (it may hold the user's files) never is.
TEST_F(CopyTree, RecordsInTheJournal) {
    MakeFile("src\\a.dll", Tagged("a.dll 1.0"));
    MakeFile("src\\sub\\b.dll", Tagged("b.dll 1.0"));
    // With record-once and a new root only the root is recorded. Record with a new root journals
    // each file and every folder made, the root's parent included. With an existing root only the
    // made "sub" folder is journaled, whatever the record flag.
    const JournalCase cases[] = {
        {"record once records a new root alone", kCopyTree | kCopyVersion | kCopyTime | kCopyRecordOnce, false, {""},
         {}},
        {"record records every file and every folder made", kCopyTree | kCopyRecord, false, {"a.dll", "sub\\b.dll"},
         {"dst2", "dst2\\root", "dst2\\root\\sub"}},
        {"record once into an existing root records every file", kCopyTree | kCopyRecordOnce, true,
         {"a.dll", "sub\\b.dll"}, {"dst3\\root\\sub"}},
        {"record into an existing root", kCopyTree | kCopyRecord, true, {"a.dll", "sub\\b.dll"},
         {"dst4\\root\\sub"}},
    };
    int index = 0;
    for (const JournalCase& c : cases) {
        SCOPED_TRACE(c.name);
        support::registry::DeleteKeyTree(support::registry::Root::Machine, kProductKey);
        // Each case gets its own dstN\root; dstN exists only when rootExists makes it with its
        // parents.
        const std::string root = Path("dst" + std::to_string(++index) + "\\root");
        if (c.rootExists) {
            ASSERT_TRUE(support::files::MakeDirectoryWithParents(root));
        }
        T_CopyJob job("", Path("src"), root, c.flags, "", 5);
        EXPECT_TRUE(Run(job).result);
        const auto recorded = [](const char* kind) {
            std::set<std::string> items;
            for (const std::string& item : journal::testing::SplitItems(journal::ReadJournal(kind))) {
                if (!item.empty()) items.insert(item);
            }
            return items;
        };
        std::set<std::string> files;
        // "" stands for the root itself.
        for (const std::string& item : c.files) files.insert(item.empty() ? root : root + "\\" + item);
        std::set<std::string> folders;
        for (const std::string& item : c.folders) folders.insert(Path(item));
        EXPECT_EQ(recorded(journal::kKindCopy), files);
        EXPECT_EQ(recorded(journal::kKindCopyDir), folders);
    }
}

TEST_F(CopyTree, ADryRunChangesNothing) {
    MakeFile("src\\a.dll", Tagged("a.dll 2.0"));
    MakeFile("src\\sub\\b.dll", Tagged("b.dll 2.0"));
    MakeFile("single\\x.dll", Tagged("x.dll 2.0"));
    MakeFile("installed\\x.dll", Tagged("x.dll 1.0"));
    // Snapshot of the whole scratch folder, taken before the dry run and compared with the one
    // after it.
    const auto before = Snapshot();
    SetDryRun();
    const std::string root = Path("dst\\root");
    const std::string aSize = std::to_string(Tagged("a.dll 2.0").size());
    const std::string bSize = std::to_string(Tagged("b.dll 2.0").size());

    // "0x7" is the flags text of kCopyTree | kCopyVersion | kCopyRecord. Because neither dst nor
    // root exists, the dry run names both as copy-dir entries, then each file's copy and record as
    // it would be.
    T_CopyJob tree("", Path("src"), root, kCopyTree | kCopyVersion | kCopyRecord, "", 5);
    ExpectRun(Run(tree), Header(Path("src"), root, "", "0x7"), true,
              {"DRY AddUninstall 'copy-dir' <- \"" + Path("dst") + "\"\nDRY AddUninstall 'copy-dir' <- \"" + root +
                   "\"\n",
               "Source \"a.dll\" [" + aSize + " Bytes] V2.0.0 :: a.dll 2.0\nwarn<>: DRY Copy a.dll\n"
               "DRY AddUninstall 'copy' <- \"" + root + "\\a.dll\"\n",
               "DRY AddUninstall 'copy-dir' <- \"" + root + "\\sub\"\n",
               "Source \"b.dll\" [" + bSize + " Bytes] V2.0.0 :: b.dll 2.0\nwarn<>: DRY Copy b.dll\n"
               "DRY AddUninstall 'copy' <- \"" + root + "\\sub\\b.dll\"\n"});
    // The single file would overwrite an older installed one, shown as a warn-level DRY line.
    T_CopyJob single("", Path("single\\x.dll"), Path("installed\\x.dll"), kCopyVersion | kCopyRecord, "", 1);
    ExpectRun(Run(single), Header(Path("single\\x.dll"), Path("installed\\x.dll"), "", "0x6"), true,
              {"Source \"x.dll\" [" + std::to_string(Tagged("x.dll 2.0").size()) +
               " Bytes] V2.0.0 :: x.dll 2.0\nDestination V1.0.0\nwarn<>: DRY Overwrite x.dll\n"
               "DRY AddUninstall 'copy' <- \"" + Path("installed\\x.dll") + "\"\n"});

    // Nothing on disk changed, and neither journal got an entry.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), "");
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopyDir), "");
}

struct UndoCase {
    const char* name;
    int enableUndo;
    bool recordMade;
};

TEST_F(CopyTree, AnUndoRecordReplacesTheJournalRecord) {
    const UndoCase cases[] = {
        {"undo recording on", 1, true},
        {"undo recording off", 0, false},
    };
    int index = 0;
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the product's key so that each case starts from the same registry state.
        support::registry::DeleteKeyTree(support::registry::Root::Machine, kProductKey);
        const std::string app = "app" + std::to_string(++index);
        MakeFile(app + "\\x.dll", Tagged("x.dll 1.0"));
        // The new file is an hour newer and has a higher version, so it replaces the installed
        // one.
        MakeFile("new\\x.dll", Tagged("x.dll 1.1"), kSomeTime + kOneHour);
        run_state::SetVariableText(run_state::kVarDstEnterAppPath, Path(app));
        // EnableUndo switches undo recording on (1) or off (0).
        run_state::SetVariableNumber(run_state::kVarEnableUndo, c.enableUndo);
        T_CopyJob job("", Path("new\\x.dll"), Path(app + "\\x.dll"), kCopyUndoRecord | kCopyVersion | kCopyRecord,
                      "", 1);
        EXPECT_TRUE(Run(job).result);
        EXPECT_EQ(Content(app + "\\x.dll"), Tagged("x.dll 1.1"));
        // With undo recording on, an undo record exists for the destination, the copy journal
        // stays empty and the job's record flags are cleared; with it off the journal holds the
        // destination and kCopyRecord stays set.
        EXPECT_EQ(journal::ReadUndoRecord(Path(app + "\\x.dll")).has_value(), c.recordMade);
        EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), c.recordMade ? "" : Path(app + "\\x.dll"));
        EXPECT_EQ(job.Flags() & (kCopyRecord | kCopyRecordOnce), c.recordMade ? 0u : kCopyRecord);
    }
}

}  // namespace
}  // namespace jobs
