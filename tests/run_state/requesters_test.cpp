/*
 * Tests the requester helpers against a ScriptedRequester that hands out queued answers in order
 * and records each request. AskYesNo gives true for Yes, and false for both No and Cancel.
 * AskOkCancel gives true for Ok and false for Cancel, while AskOk is logged as Ok however the box
 * was closed. Each requester also writes a block to the protocol naming its kind and the answer
 * taken. In unattended mode nobody is asked, and the answer that changes nothing is logged.
 */
#include "run_state/requesters.h"

#include <gtest/gtest.h>

#include "run_state/scratch_protocol_environment.h"
#include "run_state/scripted_requester.h"

namespace run_state {
namespace {

class RequestersTest : public run_state::testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        env_ = std::make_unique<run_state::testing::ScratchProtocolEnvironment>(root_);
        run_state::ProtocolStart(*env_, "protocol.txt");
    }
    std::string protocol() { return env_->protocolText("protocol.txt"); }
    std::unique_ptr<run_state::testing::ScratchProtocolEnvironment> env_;
    run_state::testing::ScriptedRequester answers_;
};

TEST_F(RequestersTest, AnswersAndProtocolBlocks) {
    // Answers are consumed in call order: Yes, No and Cancel serve the three AskYesNo calls, and
    // Ok, Cancel and Cancel serve AskOkCancel twice and AskOk.
    answers_.answer(RequesterAnswer::Yes);
    answers_.answer(RequesterAnswer::No);
    answers_.answer(RequesterAnswer::Cancel);
    answers_.answer(RequesterAnswer::Ok);
    answers_.answer(RequesterAnswer::Cancel);
    answers_.answer(RequesterAnswer::Cancel);

    EXPECT_TRUE(AskYesNo("Abort installation?"));
    EXPECT_FALSE(AskYesNo("Ignore?"));
    EXPECT_FALSE(AskYesNo("Closed?"));
    EXPECT_TRUE(AskOkCancel("Mail?"));
    EXPECT_FALSE(AskOkCancel("Mail again?"));
    AskOk("Closed notice");  // a box with only OK counts as OK however it was closed
    ShowError("No E-mail account");

    // Seven requests were recorded. The OK/cancel box offers cancel (index 3), the OK-only box
    // does not (index 5), and the error box comes last.
    ASSERT_EQ(answers_.asked.size(), 7u);
    EXPECT_EQ(answers_.asked[0].kind, RequesterKind::YesNo);
    EXPECT_TRUE(answers_.asked[3].withCancel);
    EXPECT_FALSE(answers_.asked[5].withCancel);
    EXPECT_EQ(answers_.asked[6].kind, RequesterKind::Error);

    // Each block only needs to appear somewhere in the protocol. A Yes is logged as Ok and a No as
    // NO, and the error block follows a warning entry with the gui prefix.
    const std::string text = protocol();
    for (const char* block : {
             "10:00\n------ YNC-Req: \"\" ------\nAbort installation?\n------>> Ok <<------\n\n",
             "\n------ YNC-Req: \"\" ------\nIgnore?\n------>> NO <<------\n\n",
             "\n------ YNC-Req: \"\" ------\nClosed?\n------>> Cancel <<------\n\n",
             "\n------ BOOL-Req: \"\" ------\nMail?\n------>> Ok <<------\n\n",
             "\n------ BOOL-Req: \"\" ------\nMail again?\n------>> Cancel <<------\n\n",
             "\n------ BOOL-Req: \"\" ------\nClosed notice\n------>> Ok <<------\n\n",
             "10:00\nwarn<gui>: \n------ Error-Req: \"\" ------\nNo E-mail account\n------>><<------\n\n",
         }) {
        SCOPED_TRACE(block);
        EXPECT_NE(text.find(block), std::string::npos) << text;
    }
}

// Unattended, nobody is asked even though answers are queued: each
// requester takes the answer that changes nothing and logs it.
TEST_F(RequestersTest, UnattendedTakesTheSafeAnswerWithoutAsking) {
    answers_.answer(RequesterAnswer::Yes);
    answers_.answer(RequesterAnswer::Ok);
    // While unattended, yes/no logs NO, OK/cancel logs Cancel, and OK and error boxes are logged
    // without consulting the queued answers.
    SetRequestersUnattended(true);
    EXPECT_FALSE(AskYesNo("Ignore?"));
    EXPECT_FALSE(AskOkCancel("Mail?"));
    AskOk("Notice");
    ShowError("Failure");
    SetRequestersUnattended(false);
    EXPECT_TRUE(answers_.asked.empty());

    const std::string text = protocol();
    for (const char* block : {
             "\n------ YNC-Req: \"\" ------\nIgnore?\n------>> NO <<------\n\n",
             "\n------ BOOL-Req: \"\" ------\nMail?\n------>> Cancel <<------\n\n",
             "\n------ BOOL-Req: \"\" ------\nNotice\n------>> Ok <<------\n\n",
             "\n------ Error-Req: \"\" ------\nFailure\n------>><<------\n\n",
         }) {
        SCOPED_TRACE(block);
        EXPECT_NE(text.find(block), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace run_state
