// A run of a test product ("NmTestCopy") with a protocol, the English texts
// and a scripted requester for the copy job's tests under Wine.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "jobs/copy_decision_cases.h"
#include "jobs/copy_job.h"
#include "run_state/scripted_requester.h"
#include "setup/win32/test_product_run.h"
#include "support/win32/files.h"
#include "support/win32/windows_api.h"

namespace jobs::testing {

using support::files::FileTime;

// The scratch protocol environment's clock.
inline constexpr char kDate[] = "Sunday 13-Dec-2026 10:00";
// Whole seconds (2001-02-03 04:05:06 UTC), which every file system keeps.
inline constexpr FileTime kSomeTime = 126255051060000000ull;
inline constexpr FileTime kOneSecond = 10'000'000ull;
inline constexpr FileTime kOneHour = 3600 * kOneSecond;

// File bytes with a "$VER:" tag between binary data.
inline std::string Tagged(std::string_view tag) {
    return std::string("MZ\x90\0\x03\r\n", 7) + "$VER: " + std::string(tag) + std::string("\0\0\xff trailer", 11);
}

// What the protocol shows for a file time. The copy job turns it into local
// time as FileTimeToLocalFileTime does: every date is shifted by the offset
// that the zone has today, not by the one it had at that date (the C
// runtime's localtime), so that in a zone with daylight saving time winter
// and summer dates get the same shift.
inline std::string TimeText(FileTime utc) {
    TIME_ZONE_INFORMATION zone{};
    const DWORD state = ::GetTimeZoneInformation(&zone);
    LONG biasMinutes = zone.Bias;
    if (state == TIME_ZONE_ID_DAYLIGHT) biasMinutes += zone.DaylightBias;
    if (state == TIME_ZONE_ID_STANDARD) biasMinutes += zone.StandardBias;
    constexpr FileTime kUnixEpoch = 116444736000000000ull;
    const std::time_t seconds =
        static_cast<std::time_t>((utc - kUnixEpoch) / 10'000'000) - static_cast<std::time_t>(biasMinutes) * 60;
    char text[64] = "";
    std::strftime(text, sizeof text, "%d, %b %Y %H:%M:%S", std::gmtime(&seconds));
    return text;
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

class CopyJobTest : public setup::testing::TestProductRun {
protected:
    static constexpr char kProductKey[] = "SOFTWARE\\Quorin\\NmTestCopy";

    CopyJobTest() : TestProductRun("NmTestCopy", Texts::English) {}

    void SetUp() override {
        TestProductRun::SetUp();
        StartProtocol();
    }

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

    run_state::testing::ScriptedRequester requester_;
};

}  // namespace jobs::testing
