#include "jobs/shell_execute_report.h"

#include <gtest/gtest.h>

#include <string>

#include "run_state/scripted_requester.h"

namespace jobs {
namespace {

// What the user sees after a start through the shell: a result up to 32 is
// a failure, shown on the error requester with the path and the result's
// text; a larger one is the started program's handle, and nothing is shown.
TEST(ShellExecuteReport, FailuresShowTheirTextSuccessShowsNothing) {
    struct Case {
        int result;
        const char* text;  // null: nothing is shown
    };
    const Case cases[] = {
        {0, "The operating system is out of memory or resources."},
        {2, "The specified file was not found."},
        {4, "Unknown error"},  // a failure without a text of its own
        {26, "A sharing violation occurred."},
        {32, "The specified dynamic-link library was not found."},
        {33, nullptr},
        {42, nullptr},
        {-1, nullptr},  // not one of the failure numbers 0 to 32
    };
    const std::string path = "C:\\Program Files\\Quorin\\filename.exe";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        run_state::testing::ScriptedRequester requester;
        ReportShellExecute(path, c.result);
        if (!c.text) {
            EXPECT_TRUE(requester.asked.empty());
            continue;
        }
        ASSERT_EQ(requester.asked.size(), 1u);
        EXPECT_EQ(requester.asked[0].kind, run_state::RequesterKind::Error);
        EXPECT_EQ(requester.asked[0].body,
                  "ShellExecute:\n\"" + path + "\"\n" + std::to_string(c.result) + ": " + c.text + "\n");
    }
}

}  // namespace
}  // namespace jobs
