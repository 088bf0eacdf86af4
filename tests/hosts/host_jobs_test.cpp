/*
 * Builds host tables by hand and checks the install jobs that createHostJobs puts in the global
 * job list, in list order, and that removeHostJobs withdraws them again. FillTable gives one entry
 * per host kind and leaves outdated files beside the Pinnacle and Avid plug-ins, so the removal
 * jobs appear too. Expected jobs are compared as the fixture's "key: description" strings, with
 * key numbers stripped by WithoutNumbers. The remaining tests cover the plug-in list built over
 * the run's host table, DecideEntry on duplicates and a full table, and RegistryPathFault on
 * registry path values.
 */
#include "hosts/host_jobs.h"

#include <gtest/gtest.h>

#include "hosts/host_paths.h"
#include "hosts/host_plugin_list.h"
#include "hosts/host_test_fixture.h"

namespace hosts {
namespace {

using testing::HostTest;

// Builds an entry whose label is the kind's name and whose job text is "copy <kind name>", which
// is why each copy job below ends in a description such as "{copy RexEdit}".
HostEntry Entry(HostKind kind, std::string source, std::string destination, std::string hostDirectory = {},
                std::string installDirectory = {}) {
    HostEntry e;
    e.kind = kind;
    e.label = HostKindName(kind);
    e.jobText = std::string("copy ") + HostKindName(kind);
    e.source = std::move(source);
    e.destination = std::move(destination);
    e.hostDirectory = std::move(hostDirectory);
    e.installDirectory = std::move(installDirectory);
    // Both flags are set so that every entry made here yields jobs; the list test shows that an
    // unselected entry gives none.
    e.offered = e.selected = true;
    return e;
}

class HostJobsTest : public HostTest {
protected:
    // One entry of every kind with extra jobs, and of two without.
    void FillTable() {
        // The Rex entry carries the host folder C:\Rex, from which the expected jobs create
        // C:\Rex\Nivelmark and prepare the Rex registry at the end of the list.
        table_.Add(
            Entry(HostKind::RexEdit, "C:\\pkg\\nivelmark-rex.dll", "C:\\Rex\\Effect\\nivelmark-rex.dll", "C:\\Rex"));
        // DirectShow has no source or destination; it still yields a register job, and the list
        // reports an empty destination folder for it.
        table_.Add(Entry(HostKind::DirectShow, "", ""));
        table_.Add(Entry(HostKind::PinnacleEdition, "C:\\pkg\\.pinnacle\\quorinnivelmark.fex",
                         "C:\\Ed\\PlugIns\\RTFx\\quorinnivelmark.fex"));
        table_.Add(Entry(HostKind::PinnacleStudio, "C:\\pkg\\.pinnacle\\quorinnivelmark2.fex",
                         "C:\\St\\PlugIns\\RTFx\\quorinnivelmark2.fex"));
        // Avid is the only entry with an install folder, C:\Av, and the old files removed for it
        // lie under that folder, not under its destination.
        table_.Add(Entry(HostKind::AvidStudio, "C:\\pkg\\.avid2\\quorin-nivelmark2.fex",
                         "C:\\Av\\PlugIns\\RTFxV2\\Quorin\\Nivelmark\\quorin-nivelmark2.fex", "", "C:\\Av"));
        table_.Add(Entry(HostKind::Magix, "C:\\pkg\\.magixdelux\\NivelmarkMagixImporter.dll",
                         "C:\\Mx\\VideoImportPlugins\\NivelmarkMagixImporter.dll"));
        table_.Add(Entry(HostKind::Edius, "C:\\pkg\\nivelmark4.tpi", "C:\\Edius\\nivelmark4.tpi"));
        table_.Add(Entry(HostKind::SonyVegas, "C:\\pkg\\.ofx\\Nivelmark.bundel", "C:\\Vegas\\OFX\\Nivelmark.bundel"));
        // The Vegas bundle is a folder in the package; its copy job shows 0x4007 where the file
        // copies show 0x4006.
        machine_.AddFolder("C:\\pkg\\.ofx\\Nivelmark.bundel");
        // Outdated files beside the plug-ins; one is a folder, which stays.
        machine_.AddFile("C:\\Ed\\PlugIns\\RTFx\\quorinnivelmark2.fex");
        // The Edition plug-in name and a filter1 XML in the Studio folder are both removed by
        // pin-studio jobs.
        machine_.AddFile("C:\\St\\PlugIns\\RTFx\\quorinnivelmark.fex");
        machine_.AddFile("C:\\St\\PlugIns\\RTFx\\nivelmark-filter1.xml");
        // This nivelmark-filter.xml is a folder, so no job removes it, and the Studio filter copy
        // goes to nivelmark-filter2.xml instead.
        machine_.AddFolder("C:\\St\\PlugIns\\RTFx\\nivelmark-filter.xml");
        // These files under C:\Av\PlugIns\RTFx give the two avid-studio removals at the very end
        // of the list.
        machine_.AddFile("C:\\Av\\PlugIns\\RTFx\\quorinnivelmark.fex");
        machine_.AddFile("C:\\Av\\PlugIns\\RTFx\\nivelmark-filter2.xml");
    }
    // Some keys carry a number in braces after a dash, such as "pin-liquid-{12}"; dropping it
    // keeps the expectations independent of how many jobs came before.
    static std::vector<std::string> WithoutNumbers(std::vector<std::string> jobs) {
        for (std::string& job : jobs) {
            const std::size_t open = job.find("-{");
            // Only a "-{" ahead of the first ':' lies in the key, so braces in a description stay.
            // For "pin-liquid-{12}: ..." open is 10 and '}' is at 14, so erase(11, 4) removes
            // "{12}" and leaves "pin-liquid-: ...".
            if (open != std::string::npos && open < job.find(':')) job.erase(open + 1, job.find('}') - open);
        }
        return jobs;
    }
};

TEST_F(HostJobsTest, EveryKindsJobsInPriorityOrder) {
    FillTable();
    createHostJobs(environment_, table_);
    // The old-file removals for Edition and Studio come ahead of every copy, while Avid's removals
    // come last.
    EXPECT_EQ(
        WithoutNumbers(Jobs()),
        (std::vector<std::string>{
            "pin-liquid-: remove C:\\Ed\\PlugIns\\RTFx\\quorinnivelmark2.fex {@RemOldDll}",
            "pin-studio-: remove C:\\St\\PlugIns\\RTFx\\quorinnivelmark.fex {@RemOldDll}",
            "pin-studio-: remove C:\\St\\PlugIns\\RTFx\\nivelmark-filter1.xml {@RemOldXml1}",
            "C:\\Rex\\Effect\\nivelmark-rex.dll: copy 0x4006 C:\\pkg\\nivelmark-rex.dll -> "
            "C:\\Rex\\Effect\\nivelmark-rex.dll {copy RexEdit}",
            "directshow register service: register %k19\\Nivelmark40Vegas.dll {%k204}",
            "C:\\Ed\\PlugIns\\RTFx\\quorinnivelmark.fex: copy 0x4006 C:\\pkg\\.pinnacle\\quorinnivelmark.fex -> "
            "C:\\Ed\\PlugIns\\RTFx\\quorinnivelmark.fex {copy PinnacleEdition}",
            "pin-liquid-: copy 0x6 C:\\pkg\\.pinnacle\\nivelmark-filter.xml -> "
            "C:\\Ed\\PlugIns\\RTFx\\nivelmark-filter.xml {@FilterXml}",
            "C:\\St\\PlugIns\\RTFx\\quorinnivelmark2.fex: copy 0x4006 C:\\pkg\\.pinnacle\\quorinnivelmark2.fex -> "
            "C:\\St\\PlugIns\\RTFx\\quorinnivelmark2.fex {copy PinnacleStudio}",
            "pin-studio-: copy 0x6 C:\\pkg\\.pinnacle\\nivelmark-filter.xml -> "
            "C:\\St\\PlugIns\\RTFx\\nivelmark-filter2.xml {@FilterXml}",
            "C:\\Av\\PlugIns\\RTFxV2\\Quorin\\Nivelmark\\quorin-nivelmark2.fex: copy 0x4006 "
            "C:\\pkg\\.avid2\\quorin-nivelmark2.fex -> "
            "C:\\Av\\PlugIns\\RTFxV2\\Quorin\\Nivelmark\\quorin-nivelmark2.fex "
            "{copy AvidStudio}",
            "avid-studio-: copy 0x14 C:\\pkg\\.avid2\\quorin-nivelmark-filter.fxt -> "
            "C:\\Av\\PlugIns\\RTFxV2\\Quorin\\Nivelmark\\quorin-nivelmark-filter.fxt {@FilterXml}",
            "avid-studio-: copy 0x14 C:\\pkg\\.avid2\\quorin-nivelmark.png -> "
            "C:\\Av\\PlugIns\\RTFxV2\\Quorin\\Nivelmark\\quorin-nivelmark.png {@StudioIcon}",
            "C:\\Mx\\VideoImportPlugins\\NivelmarkMagixImporter.dll: copy 0x4006 "
            "C:\\pkg\\.magixdelux\\NivelmarkMagixImporter.dll -> "
            "C:\\Mx\\VideoImportPlugins\\NivelmarkMagixImporter.dll "
            "{copy Magix}",
            "MagixDelux-: copy 0x14 C:\\pkg\\.magixdelux\\NivelmarkImpoter.vxx -> "
            "C:\\Mx\\VideoImportPlugins\\NivelmarkImpoter.vxx {@TitlerIni}",
            "C:\\Edius\\nivelmark4.tpi: copy 0x4006 C:\\pkg\\nivelmark4.tpi -> C:\\Edius\\nivelmark4.tpi {copy Edius}",
            "C:\\Vegas\\OFX\\Nivelmark.bundel: copy 0x4007 C:\\pkg\\.ofx\\Nivelmark.bundel -> "
            "C:\\Vegas\\OFX\\Nivelmark.bundel {copy SonyVegas}",
            "rexedit-my-dir: copy 0x1  -> C:\\Rex\\Nivelmark {Create directory in Rex}",
            "rexedit-nivelmark-reg: call RexEdit_Job_MkRegistry: rexdir = Nivelmark "
            "{Prepare registry for the Rex plug-in}",
            "avid-studio-: remove C:\\Av\\PlugIns\\RTFx\\quorinnivelmark.fex {@Remove old file}",
            "avid-studio-: remove C:\\Av\\PlugIns\\RTFx\\nivelmark-filter2.xml {@Remove old file}",
        }));
    // Withdrawing by table must remove every job created, numbered removals included.
    removeHostJobs(table_);
    EXPECT_EQ(Jobs(), std::vector<std::string>{});
}

TEST_F(HostJobsTest, OldPinnacleStudioFilesStayForProductsBeforeTwoO) {
    FillTable();
    // The fixture sets 4.0; below 2.0 the stray files in the Studio folder must not be removed.
    run_state::SetVariableText(run_state::kVarProductVersion, "1.9");
    createHostJobs(environment_, table_);
    for (const std::string& job : Jobs()) EXPECT_EQ(job.find("remove C:\\St"), std::string::npos) << job;
}

TEST_F(HostJobsTest, TheListShowsTheTableAndItsChoices) {
    FillTable();
    // The list reads the run's host table, so a copy of the filled table is placed there first.
    RunHostTable() = table_;
    HostPluginListPtr list = CreateHostPluginList(environment_, HostSwitches{});  // the table is filled: no scan
    ASSERT_EQ(list->count(), 8);
    EXPECT_EQ(list->label(0), "RexEdit");
    EXPECT_EQ(list->destinationDir(0), "C:\\Rex\\Effect");
    EXPECT_EQ(list->destinationDir(1), "");
    // Out-of-range indexes, 8 here and -1 below, answer with an empty label and "not offered".
    EXPECT_EQ(list->label(8), "");
    EXPECT_FALSE(list->isOffered(-1));
    EXPECT_TRUE(list->isOffered(7));
    // Only index 7, the Vegas entry, stays selected.
    for (int i = 0; i < list->count(); ++i) list->setSelected(i, i == 7);
    EXPECT_FALSE(list->isSelected(0));
    list->createHostJobs();
    // The single job shows that unselected entries give neither copies nor their old-file
    // removals.
    EXPECT_EQ(Jobs(), (std::vector<std::string>{
                          "C:\\Vegas\\OFX\\Nivelmark.bundel: copy 0x4007 C:\\pkg\\.ofx\\Nivelmark.bundel -> "
                          "C:\\Vegas\\OFX\\Nivelmark.bundel {copy SonyVegas}"}));
    list->removeHostJobs();
    EXPECT_EQ(jobs::JobCount(), 0);
    // The run table outlives this test, so the list is released and the table cleared for the
    // tests that follow.
    list.reset();
    RunHostTable().Clear();
}

TEST(EntryDecisionTest, DuplicatesAndAFullTable) {
    HostTable table;
    // The one entry has destination C:\P\Common\Quorin\im.prm and host folder C:\P\Common, against
    // which each case is decided.
    table.Add(Entry(HostKind::Premiere, "s", "C:\\P\\Common\\Quorin\\im.prm", "C:\\P\\Common"));
    struct Case {
        const char* destination;
        const char* pluginDirectory;
        EntryCheck check;
        EntryDecision expected;
    };
    // The cases show that destinations compare without regard to case, that the host folder
    // matters only under DestinationOrHostDirectory, that None adds even a duplicate, and that an
    // empty destination is added.
    const Case cases[] = {
        {"c:\\p\\COMMON\\quorin\\IM.prm", "x", EntryCheck::Destination, EntryDecision::Duplicate},
        {"C:\\P\\Common\\im.prm", "C:\\P\\Common", EntryCheck::Destination, EntryDecision::Add},
        {"C:\\P\\Common\\im.prm", "c:\\p\\common", EntryCheck::DestinationOrHostDirectory, EntryDecision::Duplicate},
        {"C:\\P\\Common\\Quorin\\im.prm", "C:\\P\\Common\\Quorin", EntryCheck::None, EntryDecision::Add},
        {"", "", EntryCheck::Destination, EntryDecision::Add},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        // Comparing names makes a failure print readable decisions.
        EXPECT_STREQ(EntryDecisionName(DecideEntry(table, c.destination, c.pluginDirectory, c.check)),
                     EntryDecisionName(c.expected));
    }
    while (!table.full()) table.Add(Entry(HostKind::Corel, "s", "d"));
    // On a full table Add refuses the entry and the count stays at kHostTableSize.
    EXPECT_FALSE(table.Add(Entry(HostKind::Corel, "s", "e")));
    EXPECT_EQ(table.count(), kHostTableSize);
    // A full table wins over the check, even with None.
    EXPECT_EQ(DecideEntry(table, "C:\\new", "C:\\", EntryCheck::None), EntryDecision::TableFull);
}

TEST(RegistryPathFaultTest, OnlyAbsoluteLiteralPaths) {
    struct Case {
        const char* value;
        const char* fault;
    };
    // Drive paths with either slash and UNC paths pass; a bare drive, a drive-relative path, a
    // rooted path without a drive, three leading backslashes, a relative path or an empty one
    // fail, and so does any path holding ';' or '%'.
    const Case cases[] = {
        {"C:\\Program Files\\Editor", nullptr},
        {"c:/editor", nullptr},
        {"\\\\server\\share\\Editor", nullptr},
        {"C:", "not an absolute path"},
        {"C:editor", "not an absolute path"},
        {"\\editor", "not an absolute path"},
        {"\\\\\\server", "not an absolute path"},
        {"..\\editor", "not an absolute path"},
        {"", "not an absolute path"},
        {"C:\\a;b", "holds a ';'"},
        {"C:\\100% Titles", "holds a '%'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const char* fault = RegistryPathFault(c.value);
        // A null fault is mapped to "none" on both sides, because a std::string cannot be built
        // from a null pointer.
        EXPECT_EQ(fault ? std::string(fault) : "none", c.fault ? std::string(c.fault) : "none");
    }
}

}  // namespace
}  // namespace hosts
