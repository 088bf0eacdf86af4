/*
 * Tests ReplayJournal, which turns the journal values under JournalKey into uninstall jobs on the
 * global job list. Each value holds one ";"-separated list per kind. Listing reads the job list
 * back as key, description and weight. Marker jobs added afterwards show which priority each
 * replayed job got. Other tests run the jobs with ProcessJobsSilently and check that exactly the
 * recorded files and keys go, or that a dry run writes only "DRY" protocol lines.
 */
#include "uninstall/win32/replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "jobs/call_job.h"
#include "jobs/job_list.h"
#include "journal/journal.h"
#include "journal/win32/uninstall_scratch.h"
#include "support/format.h"
#include "support/win32/registry.h"

namespace uninstall {
namespace {

namespace registry = support::registry;
using journal::testing::kTestProductRoot;
using registry::Root;

struct JournalValue {
    const char* kind;
    std::string items;
};

class ReplayTest : public journal::testing::UninstallScratchTest {
protected:
    static void WriteJournal(const std::vector<JournalValue>& values) {
        for (const JournalValue& value : values) {
            // Each kind is one string value of the journal key, holding its items as they were
            // recorded.
            ASSERT_TRUE(registry::WriteString(Root::Machine, journal::JournalKey(), value.kind, value.items));
        }
    }

    // Every entry of the job list as "key|description|weight".
    static std::vector<std::string> Listing() {
        std::vector<std::string> listing;
        for (int i = 0; i < jobs::JobCount(); ++i) {
            const jobs::T_Job* job = jobs::JobAt(i);
            listing.push_back(support::Format("%s|%s|%d", jobs::JobKeyAt(i), job->Describe(), job->Weight()));
        }
        return listing;
    }

    // Markers added after the replay: a job of the replay stands after the
    // marker of the next higher priority and before the marker of its own,
    // which pins its priority.
    static void AddMarkers() {
        // Markers are call jobs with no function and weight 1, keyed "m<priority>", while the
        // replayed jobs have an empty key.
        for (const int priority : {101, 100, 99, 98, 2, 1, 0, -1}) {
            const std::string key = support::Format("m%d", priority);
            jobs::AddJob(key, priority, jobs::MakeCallJob("@" + key, "", nullptr));
        }
    }
};

TEST_F(ReplayTest, AddsOneJobPerRecordedKindInRunOrder) {
    WriteJournal({
        {journal::kKindCopy, "C:\\nm\\plugins;C:\\nm\\plugins\\a.dll;C:\\nm\\b.dll;"},
        {journal::kKindRegisterService, "C:\\nm\\s1.dll;C:\\nm\\s2.dll"},
        {journal::kKindRegDirUser, "Software\\NmTestUndo\\settings"},
        {journal::kKindRegKeyUser, ""},
        {journal::kKindRegDirMachine, "SOFTWARE\\NmTestUndo\\a;SOFTWARE\\NmTestUndo\\b"},
        {journal::kKindRegKeyMachine, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32\\vidc.qRIN"},
        {journal::kKindCopyDir, "C:\\nm\\data"},
        {journal::kKindRegDirMachineEmpty, "SOFTWARE\\NmTestUndo\\shared"},
    });
    ReplayJournal();
    AddMarkers();
    // Read against the markers, registry jobs land at priority 100, file jobs at 99, the
    // application entries at 1 and the SETTINGS / SOFTWARE removal at 0. Within a priority, jobs
    // keep the order of their kinds above. The empty user-key list makes no job, and each weight
    // is the item count.
    const std::vector<std::string> expected = {
        "m101|@m101|1",
        "|Remove Registry components|2",
        "|Delete directory components in USER\n\tSoftware\\NmTestUndo\\settings\n\tSoftware\\NmTestUndo\\settings|1",
        "|Delete directory components in MACHINE\n\tSOFTWARE\\NmTestUndo\\a\nSOFTWARE\\NmTestUndo\\b"
        "\n\tSOFTWARE\\NmTestUndo\\a;SOFTWARE\\NmTestUndo\\b|2",
        "|Delete key components in MACHINE\n\t"
        "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32\\vidc.qRIN\n\t"
        "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32\\vidc.qRIN|1",
        "|Delete directory components in MACHINE\n\tSOFTWARE\\NmTestUndo\\shared\n\tSOFTWARE\\NmTestUndo\\shared|1",
        "m100|@m100|1",
        "|Delete components such as plug-ins\n\tC:\\nm\\plugins\nC:\\nm\\plugins\\a.dll\nC:\\nm\\b.dll\n"
        "\n\tC:\\nm\\plugins;C:\\nm\\plugins\\a.dll;C:\\nm\\b.dll;|3",
        "|Delete components such as plug-ins\n\tC:\\nm\\data\n\tC:\\nm\\data|1",
        "m99|@m99|1",
        "m98|@m98|1",
        "m2|@m2|1",
        "|Delete application registry entries|1",
        "m1|@m1|1",
        "|Remove from 'SETTINGS / SOFTWARE'|1",
        "m0|@m0|1",
        "m-1|@m-1|1",
    };
    EXPECT_EQ(Listing(), expected);
}

// A "%" of a recorded path is no conversion: the uninstall acts on each
// item exactly as recorded, and never on a folder whose name the "%" would
// have made.
TEST_F(ReplayTest, ItemsAreTakenExactlyAsRecorded) {
    const std::string recorded = Path("docs\\50%done");
    const std::string lookalike = Path("docs\\500one");
    MakeFile(recorded + "\\a.dat", "ours");
    MakeFile(lookalike + "\\a.dat", "the user's");
    // Both the file and its folder are recorded. After the run the recorded folder must be gone
    // entirely, while the lookalike keeps the user's file.
    WriteJournal({{journal::kKindCopy, recorded + "\\a.dat"}, {journal::kKindCopyDir, recorded}});
    ReplayJournal();
    EXPECT_TRUE(jobs::ProcessJobsSilently());
    EXPECT_FALSE(Exists(recorded));
    EXPECT_EQ(ReadFile(lookalike + "\\a.dat"), "the user's");
}

TEST_F(ReplayTest, EmptyJournalLeavesOnlyTheProductKeyAndTheEntry) {
    // A list of only ";" makes no job, so the listing holds just the two fixed jobs; no markers
    // are added here.
    WriteJournal({{journal::kKindCopy, ";"}});
    ReplayJournal();
    const std::vector<std::string> expected = {
        "|Delete application registry entries|1",
        "|Remove from 'SETTINGS / SOFTWARE'|1",
    };
    EXPECT_EQ(Listing(), expected);
}

// The journal of an installation that made files, a user key and a value.
class ReplayRunTest : public ReplayTest {
protected:
    // The user key gets a subkey with a value, so its recorded removal must take a whole tree. The
    // codec key gets a second value that the journal does not name and that must survive.
    void SetUp() override {
        ReplayTest::SetUp();
        program_ = Path("prog");
        MakeFile(program_ + "\\plugins\\a.dll", "a");
        MakeFile(program_ + "\\tool.exe", "tool");
        userKey_ = std::string(kTestProductRoot) + "\\user-settings";
        valueKey_ = std::string(kTestProductRoot) + "\\codec";
        ASSERT_TRUE(registry::WriteString(Root::User, userKey_ + "\\sub", "v", "x"));
        ASSERT_TRUE(registry::WriteString(Root::Machine, valueKey_, "vidc.test", "x"));
        ASSERT_TRUE(registry::WriteString(Root::Machine, valueKey_, "other", "x"));
        WriteJournal({
            {journal::kKindCopy, program_ + "\\plugins;" + program_ + "\\plugins\\a.dll;" + program_ + "\\tool.exe"},
            {journal::kKindRegDirUser, userKey_},
            {journal::kKindRegKeyMachine, valueKey_ + "\\vidc.test"},
        });
    }

    // The protocol lines of the jobs that begin with "DRY".
    std::vector<std::string> DryLines() const {
        std::vector<std::string> lines;
        const std::string text = Protocol();
        for (std::size_t begin = 0; begin < text.size();) {
            // find returns npos on a last line without '\n'. std::min clamps that to the end of
            // the text, so begin moves past it and the loop ends.
            const std::size_t end = std::min(text.find('\n', begin), text.size());
            if (text.compare(begin, 3, "DRY") == 0) lines.push_back(text.substr(begin, end - begin));
            begin = end + 1;
        }
        return lines;
    }

    std::string program_, userKey_, valueKey_;
};

TEST_F(ReplayRunTest, UninstallRemovesWhatTheJournalNames) {
    ReplayJournal();
    EXPECT_TRUE(jobs::ProcessJobsSilently());
    EXPECT_FALSE(Exists(program_ + "\\plugins"));
    EXPECT_FALSE(Exists(program_ + "\\tool.exe"));
    EXPECT_FALSE(registry::KeyExists(Root::User, userKey_));
    // The journal and product keys go too, removed by the fixed jobs that the replay adds.
    EXPECT_FALSE(registry::KeyExists(Root::Machine, journal::JournalKey()));
    EXPECT_FALSE(registry::KeyExists(Root::Machine, journal::ProductKey()));
    // Outside the product key, only the recorded value went.
    EXPECT_FALSE(registry::ValueExists(Root::Machine, valueKey_, "vidc.test"));
    EXPECT_TRUE(registry::ValueExists(Root::Machine, valueKey_, "other"));
    // The plug-ins folder, removed first, took a.dll with it, so that file's own item only gives a
    // warning.
    EXPECT_NE(Protocol().find("warn<>: \"" + program_ + "\\plugins\\a.dll\" is not exists\n"), std::string::npos);
}

TEST_F(ReplayRunTest, DryUninstallChangesNothing) {
    SetDryRun(true);
    ReplayJournal();
    EXPECT_TRUE(jobs::ProcessJobsSilently());
    // Registry removals come before file removals, and the two fixed jobs come last, matching the
    // priorities seen in the listing test.
    const std::vector<std::string> expected = {
        "DRY: IDL_RegisteryRemoveDir \"" + userKey_ + "\"",
        "DRY: IDL_RegisteryRemoveValue \"" + valueKey_ + "\\vidc.test\"",
        "DRY: removedir_rekrusive \"" + program_ + "\\plugins\" [*]",
        "DRY: remove \"" + program_ + "\\plugins\\a.dll\"",
        "DRY: remove \"" + program_ + "\\tool.exe\"",
        "DRY: Registry_RemSoftwareItem",
        "DRY: Registry_RemAppInstall",
    };
    EXPECT_EQ(DryLines(), expected);
    EXPECT_TRUE(Exists(program_ + "\\plugins\\a.dll"));
    EXPECT_TRUE(Exists(program_ + "\\tool.exe"));
    EXPECT_TRUE(registry::ValueExists(Root::User, userKey_ + "\\sub", "v"));
    EXPECT_TRUE(registry::ValueExists(Root::Machine, valueKey_, "vidc.test"));
    // The journal can still be read afterwards, because the dry run removed nothing.
    EXPECT_EQ(journal::ReadJournal(journal::kKindRegDirUser), userKey_);
}

}  // namespace
}  // namespace uninstall
