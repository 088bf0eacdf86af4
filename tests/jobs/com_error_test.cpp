/*
 * Tests the message ReportComError asks for: a known code shows its text with the code in hex in
 * parentheses, any other code shows "Error 0x" and its hex value, and the caller's context follows
 * on a second line. A success code asks nothing.
 */
#include "jobs/com_error.h"

#include <gtest/gtest.h>

#include "run_state/scripted_requester.h"

namespace jobs {
namespace {

// The OK requester's text for a code, or nothing.
void ExpectReport(ComResult code, const char* expectedBody) {
    SCOPED_TRACE(testing::Message() << std::hex << code);
    // The requester records each request in asked; it must exist while ReportComError runs for the
    // report to be seen.
    run_state::testing::ScriptedRequester requester;
    ReportComError(code, "Register Service Failed");
    if (!expectedBody) {
        EXPECT_TRUE(requester.asked.empty());
        return;
    }
    // Exactly one request, a Question without Cancel, carrying the expected body.
    ASSERT_EQ(requester.asked.size(), 1u);
    EXPECT_EQ(requester.asked[0].kind, run_state::RequesterKind::Question);
    EXPECT_FALSE(requester.asked[0].withCancel);
    EXPECT_EQ(requester.asked[0].body, expectedBody);
}

TEST(ComError, KnownCodesShowTheirTextOthersTheBareCode) {
    ExpectReport(kComAccessDenied, "Access denied (80070005)\nRegister Service Failed");
    ExpectReport(kComNotImplemented, "Not Implemented (80004001)\nRegister Service Failed");
    ExpectReport(kComRegistryAccess, "Can't Modify Registry-Values (8002801c)\nRegister Service Failed");
    ExpectReport(kComCannotLoad, "Can't Open/Load Modul/Library (80070006)\nRegister Service Failed");
    ExpectReport(kComOutOfMemory, "Out Of Memory (8007000e)\nRegister Service Failed");
    ExpectReport(kComFailed, "Error 0x80004005\nRegister Service Failed");
    ExpectReport(1, "Error 0x1\nRegister Service Failed");
    // kComOk must report nothing at all.
    ExpectReport(kComOk, nullptr);
}

}  // namespace
}  // namespace jobs
