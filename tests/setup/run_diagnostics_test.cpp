/*
 * Support diagnostics become protocol lines while a run is active and go to the kprintf debug
 * output once the run has stopped. The installed fake kprintf collects that output, so the test
 * can show that each notice went to exactly one place.
 */
#include <gtest/gtest.h>

#include <string>

#include "run_state/scratch_protocol_environment.h"
#include "setup/run.h"
#include "support/diagnostics.h"
#include "support/fake_kprintf_platform.h"

namespace setup {
namespace {

using run_state::testing::ScratchProtocolEnvironment;

class RunDiagnostics : public run_state::testing::ScratchFolderTest {
protected:
    support::testing::InstalledFakeKprintf kprintf_;
};

TEST_F(RunDiagnostics, SupportNoticesAreProtocolLinesDuringTheRun) {
    ScratchProtocolEnvironment env(root_);
    // Empty facts are enough, because only the start line and the notice are checked.
    RunStart(env, RunFacts{});
    support::SupportDiagnostic("notice %d during the run\n", 1);
    RunStop();
    // Sent after RunStop, so it must not reach the protocol, only the debug output.
    support::SupportDiagnostic("notice %d after the run\n", 2);

    const std::string protocol = ScratchProtocolEnvironment::Read(run_state::ProtocolPath());
    const std::size_t notice = protocol.find("notice 1 during the run");
    EXPECT_NE(notice, std::string::npos) << protocol;
    EXPECT_LT(protocol.find("Start installer"), notice);
    EXPECT_EQ(protocol.find("notice 2"), std::string::npos) << protocol;
    EXPECT_EQ(kprintf_.debugOutput(), "notice 2 after the run\n");
}

}  // namespace
}  // namespace setup
