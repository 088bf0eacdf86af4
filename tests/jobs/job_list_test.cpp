/*
 * Tests the global job list: ordering by priority, replacing and withdrawing jobs by key, the
 * listings shown to the user, and processing with its protocol, progress and abort. RecordingJob
 * appends its name to a shared log when executed and returns a preset result and weight, so tests
 * can see which jobs ran and in what order. The fixture starts a protocol file in a scratch folder
 * and a fresh variable table, and sets the modify variable to 1 so that runs are real rather than
 * dry. Because the list is shared global state, the fixture clears it both before and after each
 * test.
 */
#include "jobs/job_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jobs/call_job.h"
#include "run_state/protocol.h"
#include "run_state/scratch_protocol_environment.h"
#include "run_state/variables.h"

namespace jobs {
namespace {

// A job that remembers that it ran and answers as told.
class RecordingJob final : public T_Job {
public:
    // log must outlive the job; the fixture's ran_ does, because TearDown clears the list before
    // the fixture's members are destroyed.
    RecordingJob(std::string name, std::vector<std::string>& log, bool result = true, int weight = 1)
        : name_(std::move(name)), log_(log), result_(result), weight_(weight) {}
    std::string Describe() const override { return name_; }
    bool Execute(T_JobProgress&) override {
        log_.push_back(name_);
        return result_;
    }
    int Weight() const override { return weight_; }

private:
    std::string name_;
    std::vector<std::string>& log_;
    bool result_;
    int weight_;
};

class JobListTest : public run_state::testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        env_ = std::make_unique<run_state::testing::ScratchProtocolEnvironment>(root_);
        run_state::ProtocolStart(*env_, "protocol.txt");
        run_state::CreateVariableTable();
        run_state::SetVariableNumber(run_state::kVarDoModify, 1);
        // The list is global, so jobs left over from an earlier test are cleared before this test
        // adds its own.
        ClearJobs();
    }
    void TearDown() override {
        ClearJobs();
        run_state::ReleaseVariableTable();
        ScratchFolderTest::TearDown();
    }
    void add(const std::string& key, int priority, const std::string& name, bool result = true, int weight = 1) {
        AddJob(key, priority, std::make_unique<RecordingJob>(name, ran_, result, weight));
    }
    std::vector<std::string> keys() {
        std::vector<std::string> out;
        for (int i = 0; i < JobCount(); ++i) out.push_back(JobKeyAt(i));
        return out;
    }
    std::vector<std::string> descriptions() {
        std::vector<std::string> out;
        for (int i = 0; i < JobCount(); ++i) out.push_back(JobAt(i)->Describe());
        return out;
    }
    std::string protocol() { return env_->protocolText("protocol.txt"); }
    std::unique_ptr<run_state::testing::ScratchProtocolEnvironment> env_;
    std::vector<std::string> ran_;
};

// Higher priority comes first, equal priorities keep the order of adding, and a negative priority
// sorts after 0.
TEST_F(JobListTest, PriorityOrderKeepsTiesInOrderOfAdding) {
    add("", 0, "first 0");
    add("", 100, "first 100");
    add("", 0, "second 0");
    add("", 100, "second 100");
    add("", -1, "last");
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"first 100", "second 100", "first 0", "second 0", "last"}));
}

// A plain key replaces the earlier job with that key, and the new job takes the place of its own
// priority (here last, at 10). Each job added under a key with % gets a running number in braces,
// so x-% becomes x-{1}, x-{2} and x-{3}.
TEST_F(JobListTest, PlainKeyReplacesAndNumberedKeysAreWithdrawnTogether) {
    add("same", 100, "old");
    add("x-%", 50, "x1");
    add("x-%", 50, "x2");
    add("other", 50, "other");
    add("x-%", 50, "x3");
    add("same", 10, "new");
    EXPECT_EQ(keys(), (std::vector<std::string>{"x-{1}", "x-{2}", "other", "x-{3}", "same"}));
    EXPECT_EQ(JobAt(4)->Describe(), "new");

    // Adding a null job under the % key withdraws every numbered job made from it.
    AddJob("x-%", 0, nullptr);
    EXPECT_EQ(keys(), (std::vector<std::string>{"other", "same"}));
    RemoveJobs("same");
    EXPECT_EQ(keys(), (std::vector<std::string>{"other"}));
    // Indices out of range, whether negative or past the end, give null.
    EXPECT_EQ(JobAt(-1), nullptr);
    EXPECT_EQ(JobAt(1), nullptr);
}

// The user listing drops jobs whose description starts with @ or is empty, and numbers the rest
// consecutively. The full listing keeps @ jobs and drops the empty one but numbers by position, so
// Visible is 4 there.
TEST_F(JobListTest, ListingsHideInternalJobsAndMarkDryRuns) {
    add("", 10, "Copy program to\n\tC:\\dest");
    add("", 9, "@internal");
    add("", 8, "");
    add("", 7, "Visible");
    JobListings listings = BuildJobLists();
    EXPECT_EQ(listings.user, "1) Copy program to\n\tC:\\dest\n2) Visible\n");
    EXPECT_EQ(listings.full, "1) Copy program to\n\tC:\\dest\n2) @internal\n4) Visible\n");

    // With the modify variable at 0 the run is dry, and both listings begin with the DRY banner.
    run_state::SetVariableNumber(run_state::kVarDoModify, 0);
    listings = BuildJobLists();
    EXPECT_EQ(listings.user.rfind("###### DRY ######\n", 0), 0u);
    EXPECT_EQ(listings.full.rfind("###### DRY ######\n", 0), 0u);
}

// The job returning false ends processing: the third job never runs, the protocol names the
// failing job and the abort, and the end line is never written.
TEST_F(JobListTest, ProcessingStopsAtTheFirstFailure) {
    add("", 3, "one");
    add("", 2, "fails", false);
    add("", 1, "never");
    EXPECT_FALSE(ProcessJobsSilently());
    EXPECT_EQ(ran_, (std::vector<std::string>{"one", "fails"}));
    const std::string text = protocol();
    EXPECT_NE(text.find("Begin processing #3 jobs\n"), std::string::npos);
    EXPECT_NE(text.find("Job 2): fails\n"), std::string::npos);
    EXPECT_NE(text.find("error<>: jobs abort\n"), std::string::npos);
    EXPECT_EQ(text.find("End processing jobs"), std::string::npos);
}

// Even with no jobs, the begin line with #0 and the end line are written back to back.
TEST_F(JobListTest, EmptyListProcessesToTheEnd) {
    EXPECT_TRUE(ProcessJobsSilently());
    const std::string text = protocol();
    EXPECT_NE(text.find("Begin processing #0 jobs\nEnd processing jobs\n"), std::string::npos);
}

// Records what the processor tells the progress.
class RecordingProgress final : public T_JobProgress {
public:
    void SetFraction(double) override {}
    void SetStep(int, int) override {}
    void BeginJob(int done, int total, int weight) override { begun.push_back({done, total, weight}); }
    // Reports an abort once abortAfter jobs have begun; the default of -1 never aborts.
    bool IsAborted() override { return abortAfter >= 0 && static_cast<int>(begun.size()) >= abortAfter; }
    void SetText(const std::string&) override {}
    struct Begin {
        int done, total, weight;
        bool operator==(const Begin&) const = default;
    };
    std::vector<Begin> begun;
    int abortAfter = -1;
};

// BeginJob receives the weight done so far, the total 5+0+3=8 and the job's own weight; a weight
// of 0 is passed as it is. With abortAfter 2, b still runs after beginning, c does not, and the
// protocol records a user abort.
TEST_F(JobListTest, ProgressGetsWeightsAndAbortStopsAfterTheJob) {
    add("", 3, "a", true, 5);
    add("", 2, "b", true, 0);
    add("", 1, "c", true, 3);
    RecordingProgress progress;
    progress.abortAfter = 2;
    EXPECT_FALSE(ProcessJobs(progress));
    EXPECT_EQ(progress.begun, (std::vector<RecordingProgress::Begin>{{0, 8, 5}, {5, 8, 0}}));
    EXPECT_EQ(ran_, (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(protocol().find("warn<>: User abort - jobs\n"), std::string::npos);
}

// The description's %k63 is expanded to the text set for variable 63. In the dry run exactly one
// of the two callbacks runs while both jobs write DRY lines. The real run then calls both, raising
// the count to 3, and logs the call's text as a plain line.
TEST_F(JobListTest, CallJobsInDryRuns) {
    int calls = 0;
    AddJob("", 2, MakeCallJob("%k63 step", "Registry_AddAppInstall", [&] { return ++calls > 0; }));
    AddJob("", 1, MakeCallJob("@make uninstall-ops", "make uninstall-ops", [&] { return ++calls > 0; }, false));
    run_state::SetVariableText(63, "Nivelmark");
    EXPECT_EQ(JobAt(0)->Describe(), "Nivelmark step");

    run_state::SetVariableNumber(run_state::kVarDoModify, 0);
    EXPECT_TRUE(ProcessJobsSilently());
    EXPECT_EQ(calls, 1) << "only the job that is not skipped in a dry run is called";
    run_state::SetVariableNumber(run_state::kVarDoModify, 1);
    EXPECT_TRUE(ProcessJobsSilently());
    EXPECT_EQ(calls, 3);
    const std::string text = protocol();
    EXPECT_NE(text.find("DRY: Registry_AddAppInstall\n"), std::string::npos);
    EXPECT_NE(text.find("DRY: make uninstall-ops\n"), std::string::npos);
    EXPECT_NE(text.find("\nRegistry_AddAppInstall\n"), std::string::npos);
}

}  // namespace
}  // namespace jobs
