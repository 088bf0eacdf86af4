// A scratch folder, a protocol, the English texts and a scripted requester
// for the copy job's tests under Wine.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "jobs/copy_job.h"
#include "setup/protocol.h"
#include "setup/scratch_protocol_environment.h"
#include "setup/variables.h"
#include "support/win32/files.h"
#include "support/win32/registry.h"
#include "wizard/language.h"
#include "wizard/scripted_requester.h"

namespace jobs::testing {

using support::files::FileTime;

// The scratch protocol environment's clock.
inline constexpr char kDate[] = "Sunday 13-Dec-2026 10:00";
// Whole seconds (2001-02-03 04:05:06 UTC), which every file system keeps.
inline constexpr FileTime kSomeTime = 126255051060000000ull;
inline constexpr FileTime kOneHour = 36'000'000'000ull;

// File bytes with a "$VER:" tag between binary data.
inline std::string Tagged(std::string_view tag) {
    return std::string("MZ\x90\0\x03\r\n", 7) + "$VER: " + std::string(tag) + std::string("\0\0\xff trailer", 11);
}

// What the protocol shows for a file time, worked out with the C runtime's
// own local time.
inline std::string TimeText(FileTime utc) {
    constexpr FileTime kUnixEpoch = 116444736000000000ull;
    const std::time_t seconds = static_cast<std::time_t>((utc - kUnixEpoch) / 10'000'000);
    char text[64] = "";
    std::strftime(text, sizeof text, "%d, %b %Y %H:%M:%S", std::localtime(&seconds));
    return text;
}

// Fills the placeholders of an expected text.
inline void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The body of text 103, as the copy requester fills it.
inline std::string ErrorRequestText(const std::string& path, const std::string& detail, int code,
                                    std::string_view tail) {
    return "Processing\n\n \"" + path + "\" \n\nthe following error has occurred:\n\n+++ " + detail + " (" +
           std::to_string(code) + ") +++\n" + std::string(tail);
}

// The protocol block of an OK requester.
inline std::string OkRequestBlock(const std::string& body) {
    return std::string(kDate) + "\n------ BOOL-Req: \"\" ------\n" + body + "\n------>> Ok <<------\n\n";
}

class CopyJobTest : public setup::testing::ScratchFolderTest {
protected:
    static constexpr char kProductKey[] = "SOFTWARE\\Quorin\\NmTestCopy";

    void SetUp() override {
        ScratchFolderTest::SetUp();
        folder_ = root_.string();
        std::replace(folder_.begin(), folder_.end(), '/', '\\');
        env_ = std::make_unique<setup::testing::ScratchProtocolEnvironment>(root_);
        setup::ProtocolStart(*env_, Path("protocol.txt"));
        setup::CreateVariableTable();
        wizard::LoadLanguageTexts(wizard::kEnglishLanguage, 0);
        setup::SetVariableNumber(setup::kVarDoModify, 1);
        setup::SetVariableText(setup::kVarProductName, "NmTestCopy");
        setup::SetVariableText(setup::kVarPathVersion, "9.9");
    }

    void TearDown() override {
        support::registry::DeleteKeyTree(support::registry::Root::Machine, kProductKey);
        setup::ReleaseVariableTable();
        ScratchFolderTest::TearDown();
    }

    void SetDryRun() { setup::SetVariableNumber(setup::kVarDoModify, 0); }

    std::string Path(std::string_view relative) const { return folder_ + "\\" + std::string(relative); }

    void MakeFile(std::string_view relative, std::string_view bytes, FileTime time = kSomeTime) {
        const std::string path = Path(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(support::files::WriteWholeFile(path, bytes)) << path;
        ASSERT_TRUE(support::files::SetLastWriteTime(path, time)) << path;
    }

    std::string Content(std::string_view relative) const {
        std::string bytes;
        return support::files::ReadWholeFile(Path(relative), bytes) ? bytes : "<missing>";
    }

    FileTime WriteTime(std::string_view relative) const {
        FileTime time = 0;
        support::files::GetLastWriteTime(Path(relative), time);
        return time;
    }

    bool Exists(std::string_view relative) const { return support::files::Exists(Path(relative)); }

    struct RunResult {
        bool result = false;
        std::string protocol;  // what the run added, line ends as written
    };

    RunResult Run(T_CopyJob& job, T_JobProgress& progress) {
        const std::size_t before = Protocol().size();
        RunResult run;
        run.result = job.Execute(progress);
        run.protocol = Protocol().substr(before);
        return run;
    }

    RunResult Run(T_CopyJob& job) {
        T_SilentProgress progress;
        return Run(job, progress);
    }

    // The block that opens a copy job's protocol.
    static std::string Header(const std::string& source, const std::string& destination, std::string_view pattern,
                              std::string_view flags) {
        return std::string(kDate) + "\n++++++++++++ COPY ++++++++++++++++++\nSrc: \"" + source + "\"\nDst: \"" +
               destination + "\"\nPat: \"" + std::string(pattern) + "\"\nFlg: " + std::string(flags) +
               "\n......................................\n";
    }

    static std::string Footer(bool result) {
        return std::string(kDate) + "\nCOPY --> Result: " + (result ? "TRUE" : "FALSE") +
               "\n--------------------------------------\n\n";
    }

    wizard::testing::ScriptedRequester requester_;
    std::string folder_;

private:
    // The whole protocol without its byte-order mark and carriage returns
    // (its first opening appends in text mode).
    std::string Protocol() const {
        std::string text = setup::testing::ScratchProtocolEnvironment::Read(setup::ProtocolPath());
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        std::erase(text, '\r');
        return text;
    }

    std::unique_ptr<setup::testing::ScratchProtocolEnvironment> env_;
};

}  // namespace jobs::testing
