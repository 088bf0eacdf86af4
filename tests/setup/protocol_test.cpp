/*
 * Checks the protocol file a run writes: what a start and a stop add, level prefixes, where the
 * file goes when the working folder refuses it, how a large file is trimmed, and the move of the
 * protocol below the user's application data at the end of a run. ProtocolTest creates a scratch
 * protocol environment on first use, and runOnce performs one full start, one line and one stop.
 * The environment's clock is fixed, so the date lines can be compared exactly.
 */
#include "run_state/protocol.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "run_state/run_outcome.h"
#include "run_state/scratch_protocol_environment.h"
#include "run_state/variables.h"
#include "setup/run.h"

namespace setup {
namespace {

using run_state::testing::ScratchProtocolEnvironment;

class ProtocolTest : public run_state::testing::ScratchFolderTest {
protected:
    // Forward slash because this is a path of the scratch environment itself, as opposed to the
    // backslash paths the protocol code builds.
    std::string protocolInCwd() { return env().current() + "/" + kProtocolFileName; }
    ScratchProtocolEnvironment& env() {
        if (!env_) env_ = std::make_unique<ScratchProtocolEnvironment>(root_);
        return *env_;
    }
    // Only the facts the expected lines depend on are filled in: the tick count, the command line,
    // the Windows version and one monitor.
    void runOnce(std::uint32_t ticks) {
        RunFacts facts;
        facts.tickCount = ticks;
        facts.commandLineKnown = true;
        facts.commandLine = "nivelmark-setup.exe DRY";
        facts.system.platformId = 2;
        facts.system.majorVersion = 10;
        facts.system.buildNumber = 19045;
        facts.system.monitors.push_back({1920, 1080, 32});
        RunStart(env(), facts);
        run_state::LogInfo(nullptr, "middle of run\n");
        RunStop();
    }
    std::unique_ptr<ScratchProtocolEnvironment> env_;
};

TEST_F(ProtocolTest, TwoRunsAppendWithOneByteOrderMarkAndPairedIdentifiers) {
    runOnce(123450);
    runOnce(987650);
    const std::string text = ScratchProtocolEnvironment::Read(protocolInCwd());
    ASSERT_GE(text.size(), 4u);
    // A byte-order mark appears only at the very start of the file, and a form feed marks the
    // start of each run; the second run appends without writing another mark.
    EXPECT_EQ(text.substr(0, 4), "\xEF\xBB\xBF\f");
    EXPECT_EQ(text.find("\xEF\xBB\xBF", 3), std::string::npos);
    // The bracketed identifier depends on the tick count, so the two runs get different values,
    // and each run's exit line carries the same one as its start line.
    const std::size_t first = text.find("Start installer 32bit [3039]");
    const std::size_t firstExit = text.find("---------- exit [3039] ----------");
    const std::size_t second = text.find("Start installer 32bit [181cd]");
    const std::size_t secondExit = text.find("---------- exit [181cd] ----------");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(first, firstExit);
    EXPECT_LT(firstExit, second);
    EXPECT_LT(second, secondExit);
    EXPECT_NE(text.find("Win10-Version : 10,0 build 19045\n"), std::string::npos);
    EXPECT_NE(text.find("Monitors      : 1920x1080:32 ; \n"), std::string::npos);
    EXPECT_NE(text.find("CLI: nivelmark-setup.exe DRY\n"), std::string::npos);
    EXPECT_NE(text.find("Stop installer ... Sunday 13-Dec-2026 10:00\n"), std::string::npos);
}

TEST_F(ProtocolTest, LevelPrefixes) {
    run_state::ProtocolStart(env(), kProtocolFileName);
    // A null tag writes the text as it is, an empty tag adds the level prefix, the info level uses
    // "init<>:", and a plain line adds none; an error that follows an unfinished info line is put
    // on a new line.
    run_state::LogInfo(nullptr, "no tag, no prefix\n");
    run_state::LogDateLine();
    run_state::LogError("", "after the date\n");
    run_state::LogWarn("", "a warning\n");
    run_state::LogInfo("", "an info ");
    run_state::LogError("", "mid-line error\n");
    run_state::LogPlain("", "plain with tag\n");
    run_state::ProtocolClose();
    const std::string text = ScratchProtocolEnvironment::Read(protocolInCwd());
    // The first opening appends in text mode: on Windows its line feeds become CR LF.
    const std::size_t start = text.find("no tag, no prefix");
    ASSERT_NE(start, std::string::npos);
    std::string rest = text.substr(start);
    // Carriage returns are dropped so that the comparison holds on every platform.
    std::erase(rest, '\r');
    EXPECT_EQ(rest,
              "no tag, no prefix\n"
              "Sunday 13-Dec-2026 10:00\nerror<>: after the date\n"
              "warn<>: a warning\n"
              "init<>: an info \nerror<>: mid-line error\n"
              "plain with tag\n");
}

TEST_F(ProtocolTest, FirstOpeningFallsBackToTheTemporaryFolder) {
    // When the working folder refuses the file, the protocol is opened in the temporary folder
    // instead, and ProtocolPath reports where it ended up.
    env().refuseOpenIn(env().current());
    run_state::ProtocolStart(env(), kProtocolFileName);
    run_state::LogPlain(nullptr, "hello\n");
    EXPECT_EQ(run_state::ProtocolPath(), env().temp() + "\\" + kProtocolFileName);
    EXPECT_NE(ScratchProtocolEnvironment::Read(run_state::ProtocolPath()).find("hello"), std::string::npos);
}

TEST_F(ProtocolTest, NoPathDropsEverything) {
    // An empty name turns logging off: the calls write nothing and create no file.
    run_state::ProtocolStart(env(), "");
    run_state::LogError("", "dropped\n");
    EXPECT_FALSE(env().exists(protocolInCwd()));
}

// Builds a protocol of `runs` runs, each `runSize` bytes and starting with a form feed.
std::string RunsOfSize(std::size_t runs, std::size_t runSize, char marker) {
    // Each run is padded with the marker up to runSize, so runSize must exceed the header length,
    // or resize would cut the header short.
    std::string content;
    content.reserve(runs * runSize);
    for (std::size_t i = 0; i < runs; ++i) {
        std::string run = "\f\nrun " + std::to_string(i) + "\n";
        run.resize(runSize, marker);
        content += run;
    }
    return content;
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(run_state::testing::Native(path), std::ios::binary);
    out << content;
}

TEST_F(ProtocolTest, TruncationKeepsTheTailFromARunStart) {
    const std::string path = protocolInCwd();
    // Twenty runs of one million bytes make a file of twenty million bytes, large enough to be
    // trimmed.
    WriteFile(path, RunsOfSize(20, 1'000'000, 'x'));
    run_state::ProtocolStart(env(), kProtocolFileName);
    run_state::LogPlain(nullptr, "\f\nnew run\n");
    run_state::LogDateLine();  // the second write runs the truncation check
    run_state::ProtocolClose();
    const std::string text = ScratchProtocolEnvironment::Read(path);
    // After trimming, the file starts with a mark and a "Trunced" line, followed by the kept tail,
    // which must start exactly at a run's form feed.
    const std::string head = "\xEF\xBB\xBF--- Trunced at Sunday 13-Dec-2026 10:00 ---\n\n\f\nrun ";
    ASSERT_EQ(text.substr(0, head.size()), head);
    // The last form feed at or before size - keep + 1 is the start of run 10.
    EXPECT_EQ(text.substr(head.size(), 3), "10\n");
    // Ten runs of the old content remain, plus the header and the new run, so the file ends up
    // under thirteen million bytes.
    EXPECT_LT(text.size(), 13'000'000u);
    EXPECT_NE(text.find("new run"), std::string::npos);
}

TEST_F(ProtocolTest, TruncationLeavesAFileWithoutFormFeedsWhole) {
    const std::string path = protocolInCwd();
    const std::string content(20'000'000, 'y');
    WriteFile(path, content);
    run_state::ProtocolStart(env(), kProtocolFileName);
    run_state::LogPlain(nullptr, "first\n");
    run_state::LogPlain(nullptr, "second\n");
    // Read before the protocol is closed; without any form feed there is no point to cut at, so
    // the old content stays whole and no marker is written.
    const std::string text = ScratchProtocolEnvironment::Read(path);
    EXPECT_EQ(text.compare(0, content.size(), content), 0);
    EXPECT_EQ(text.find("Trunced"), std::string::npos);
}

TEST_F(ProtocolTest, ProtocolCopyGoesBelowTheUserApplicationData) {
    run_state::CreateVariableTable();
    run_state::SetVariableText(run_state::kVarSysUsrAppDataPath, "appdata");
    run_state::SetVariableText(run_state::kVarProductDirName, "Nivelmark-4.0");
    run_state::SetVariableText(run_state::kVarDstEnterAppPath, "C:\\Program Files\\Quorin\\Nivelmark-4.0");
    run_state::ProtocolStart(env(), kProtocolFileName);
    run_state::LogPlain(nullptr, "run\n");
    PrepareProtocolCopy();
    RunStop();
    run_state::ReleaseVariableTable();
    // The copy lands in the application-data folder below the maker and product folder names, and
    // it contains the exit line, so the move happens after RunStop has written it.
    const std::string copy = "appdata\\Quorin\\Nivelmark-4.0\\" + std::string(kProtocolFileName);
    const std::string text = ScratchProtocolEnvironment::Read(env().resolve(copy));
    EXPECT_NE(text.find("Copy Protocol to"), std::string::npos);
    EXPECT_NE(text.find("---------- exit ["), std::string::npos);
    EXPECT_FALSE(env().exists(protocolInCwd())) << "the protocol is moved, not copied";
}

// A folder where the copy should land makes the copy fail: the protocol,
// the run's only record, must then stay where it was, after a stop as after
// an abort.
TEST_F(ProtocolTest, AFailedEndOfRunCopyKeepsTheProtocol) {
    for (const bool abort : {false, true}) {
        SCOPED_TRACE(abort ? "abort" : "stop");
        run_state::ResetRunOutcome();
        run_state::CreateVariableTable();
        run_state::SetVariableText(run_state::kVarSysUsrAppDataPath, "appdata");
        run_state::SetVariableText(run_state::kVarProductDirName, "Nivelmark-4.0");
        run_state::SetVariableText(run_state::kVarDstEnterAppPath, "C:\\Program Files\\Quorin\\Nivelmark-4.0");
        // A folder occupying the copy's own path makes the move fail.
        env().makeDirectories("appdata\\Quorin\\Nivelmark-4.0\\" + std::string(kProtocolFileName));
        run_state::ProtocolStart(env(), kProtocolFileName);
        run_state::LogPlain(nullptr, "run\n");
        if (abort) RunAbort();
        PrepareProtocolCopy();
        RunStop();
        run_state::ReleaseVariableTable();
        const std::string text = ScratchProtocolEnvironment::Read(protocolInCwd());
        EXPECT_NE(text.find("run"), std::string::npos) << text;
        EXPECT_NE(text.find("---------- exit ["), std::string::npos) << text;
        // The protocol is removed at the end of each pass, so the next pass starts with an empty
        // file; an abort must still end with Crash as the exit code.
        std::remove(protocolInCwd().c_str());
        EXPECT_EQ(run_state::RunExitCode(), abort ? run_state::ExitCode::Crash : run_state::ExitCode::Success);
        run_state::ResetRunOutcome();
    }
}

}  // namespace
}  // namespace setup
