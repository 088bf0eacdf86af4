#include "jobs/shell_execute_report.h"

#include <gtest/gtest.h>

#include "run_state/scripted_requester.h"

namespace jobs {
namespace {

// What the error requester shows for a result, or nothing.
void ExpectReport(int result, const char* expectedBody) {
    SCOPED_TRACE(result);
    run_state::testing::ScriptedRequester requester;
    ReportShellExecute("C:\\Program Files\\Quorin\\filename.exe", result);
    if (!expectedBody) {
        EXPECT_TRUE(requester.asked.empty());
        return;
    }
    ASSERT_EQ(requester.asked.size(), 1u);
    EXPECT_EQ(requester.asked[0].kind, run_state::RequesterKind::Error);
    EXPECT_EQ(requester.asked[0].body, expectedBody);
}

TEST(ShellExecuteReport, FailuresShowTheirTextSuccessShowsNothing) {
    ExpectReport(2, "ShellExecute:\n\"C:\\Program Files\\Quorin\\filename.exe\"\n2: The specified file was not found.\n");
    ExpectReport(0,
                 "ShellExecute:\n\"C:\\Program Files\\Quorin\\filename.exe\"\n0: The operating system is out of memory "
                 "or resources.\n");
    ExpectReport(4, "ShellExecute:\n\"C:\\Program Files\\Quorin\\filename.exe\"\n4: Unknown error\n");
    ExpectReport(32,
                 "ShellExecute:\n\"C:\\Program Files\\Quorin\\filename.exe\"\n32: The specified dynamic-link library "
                 "was not found.\n");
    ExpectReport(33, nullptr);
    ExpectReport(42, nullptr);
}

TEST(ShellExecuteReport, ResultTexts) {
    struct Case {
        int result;
        const char* text;
    };
    const Case cases[] = {
        {0, "The operating system is out of memory or resources."},
        {1, "Unknown error"},
        {2, "The specified file was not found."},
        {3, "The specified path was not found."},
        {5, "The operating system denied access to the specified file."},
        {8, "There was not enough memory to complete the operation."},
        {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
        {12, "Unknown error"},
        {25, "Unknown error"},
        {26, "A sharing violation occurred."},
        {27, "The filename association is incomplete or invalid."},
        {28, "The DDE transaction could not be completed because the request timed out."},
        {29, "The DDE transaction failed."},
        {30, "The DDE transaction could not be completed because other DDE transactions were being processed."},
        {31, "There is no application associated with the given filename extension."},
        {32, "The specified dynamic-link library was not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_STREQ(ShellExecuteResultText(c.result), c.text);
    }
}

}  // namespace
}  // namespace jobs
