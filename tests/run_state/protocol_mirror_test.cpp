/*
 * Checks that protocol entries can be copied to the debug channel that an installed fake kprintf
 * captures. Each test starts a protocol file in a scratch folder. The copy is off after the start;
 * once turned on, the debug output must equal the file's entries, date line and level prefixes
 * included.
 */
#include <gtest/gtest.h>

#include <string>

#include "run_state/protocol.h"
#include "run_state/scratch_protocol_environment.h"
#include "support/fake_kprintf_platform.h"

namespace run_state {
namespace {

using run_state::testing::ScratchProtocolEnvironment;

constexpr char kProtocolName[] = "mirror-protocol.txt";

class ProtocolMirror : public run_state::testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        env_ = std::make_unique<ScratchProtocolEnvironment>(root_);
        ProtocolStart(*env_, kProtocolName);
    }
    // The entries of the protocol file, after its byte-order mark.
    std::string protocolText() {
        std::string text = env_->protocolText(ProtocolPath());
        // Strips the three-byte byte-order mark so the text can equal the debug output, which does
        // not carry it.
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        return text;
    }
    void writeEntries() {
        // A plain entry, a date line, and error and warning entries with empty prefixes, shown as
        // <>; %#s wraps its argument in double quotes.
        LogInfo(nullptr, "no prefix %d\n", 1);
        LogDateLine();
        LogError("", "after the date %#s\n", "x");
        LogWarn("", "warned\n");
    }

    support::testing::InstalledFakeKprintf kprintf_;
    std::unique_ptr<ScratchProtocolEnvironment> env_;
};

TEST_F(ProtocolMirror, IsOffAfterTheStart) {
    writeEntries();
    EXPECT_EQ(kprintf_.debugOutput(), "");
    EXPECT_NE(protocolText(), "");
}

TEST_F(ProtocolMirror, CopiesEntriesAsTheFileHasThem) {
    SetProtocolMirrorToDebugChannel(true);
    writeEntries();
    const std::string expected =
        "no prefix 1\n"
        "Sunday 13-Dec-2026 10:00\nerror<>: after the date \"x\"\n"
        "warn<>: warned\n";
    EXPECT_EQ(kprintf_.debugOutput(), expected);
    EXPECT_EQ(protocolText(), expected);
}

TEST_F(ProtocolMirror, StopsWhenTurnedOff) {
    SetProtocolMirrorToDebugChannel(true);
    LogPlain(nullptr, "copied\n");
    SetProtocolMirrorToDebugChannel(false);
    LogPlain(nullptr, "not copied\n");
    // Only the entry written while the copy was on reaches the debug channel.
    EXPECT_EQ(kprintf_.debugOutput(), "copied\n");
}

}  // namespace
}  // namespace run_state
