// The page factory's decision: which page each id gets in each situation,
// and the protocol lines of the pages that stand in for an installation
// that is missing or too old.
#include "wizard/page_plan.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "run_state/protocol.h"
#include "run_state/scratch_protocol_environment.h"
#include "run_state/variables.h"
#include "wizard/min_version_check.h"
#include "wizard/open_http.h"
#include "wizard/page_ids.h"

namespace wizard {
namespace {

constexpr int N = kPageNone;

}  // namespace

// A failing comparison names every field.
void PrintTo(const PagePlan& plan, std::ostream* out) {
    *out << PageClassName(plan.pageClass) << " title " << plan.titleText << " body " << plan.bodyText << " label "
         << plan.labelText << " next " << plan.overrides.next << " back " << plan.overrides.back << " link "
         << plan.linkVariable << (plan.launchOption ? " launch" : "") << (plan.mailOption ? " mail" : "");
}

namespace {

// Answers from fields instead of the system: noHosts stands for an empty host list, tags maps a
// file path to its version with unknown paths reported as missing, and asked keeps the last path
// queried.
class FakeFacts final : public PageFacts {
public:
    bool hostListEmpty() override { return noHosts; }
    std::optional<support::VersionTriple> versionTag(const std::string& path) override {
        asked = path;
        const auto it = tags.find(path);
        if (it == tags.end()) return std::nullopt;
        return it->second;
    }
    bool noHosts = false;
    std::map<std::string, support::VersionTriple> tags;
    std::string asked;
};

// Each test gets a fresh variable table, so the mode and paths set by one test do not carry into
// the next; switches_ starts default-constructed.
class PagePlanTest : public run_state::testing::ScratchProtocolTest {
protected:
    void SetUp() override {
        ScratchProtocolTest::SetUp();
        run_state::CreateVariableTable();
    }
    void TearDown() override {
        run_state::ReleaseVariableTable();
        ScratchProtocolTest::TearDown();
    }
    void SetMode(int mode) { run_state::SetVariableNumber(run_state::kVarInstallMode, mode); }

    FakeFacts facts_;
    PageSwitches switches_;
};

// Builds an expected plan field by field; the defaults leave the link, launch and mail options
// off.
PagePlan Plan(PageClass pageClass, int title, int body, int label, PageOverrides overrides, int link = 0,
              bool launch = false, bool mail = false) {
    PagePlan plan;
    plan.pageClass = pageClass;
    plan.titleText = title;
    plan.bodyText = body;
    plan.labelText = label;
    plan.overrides = overrides;
    plan.linkVariable = link;
    plan.launchOption = launch;
    plan.mailOption = mail;
    return plan;
}

// Text pages 5, 7 and 20 carry link variable 58, and page 5 also carries the launch option. The
// error pages carry 71 and the mail option. Pages 17 and 18 point their Next override at error
// pages 15 and 16. Ids 4, 14, 99 and 0 get an empty plan. Walking all ids logs one
// missing-installation line for update and one for extra-pack.
TEST_F(PagePlanTest, PagesOfAnInstall) {
    SetMode(kWizardInstall);
    struct Case {
        int page;
        PagePlan plan;
    } const cases[] = {
        {1, Plan(PageClass::Text, 3, 7, 0, {0, N})},
        {2, Plan(PageClass::Text, 15, 16, 0, {0, N})},
        {3, Plan(PageClass::Text, 28, 29, 0, {0, N})},
        {19, Plan(PageClass::Text, 64, 65, 0, {0, N})},
        {5, Plan(PageClass::Text, 20, 21, 200, {N, N}, 58, true)},
        {6, Plan(PageClass::Text, 22, 23, 200, {N, N})},
        {7, Plan(PageClass::Text, 30, 31, 200, {N, N}, 58)},
        {20, Plan(PageClass::Text, 66, 67, 200, {N, N}, 58)},
        {8, Plan(PageClass::Agreement, 136, 0, 0, {})},
        {9, Plan(PageClass::Destination, 118, 0, 0, {})},
        {10, Plan(PageClass::Ready, 35, 36, 37, {})},
        {11, Plan(PageClass::Ready, 38, 39, 40, {})},
        {12, Plan(PageClass::Ready, 41, 42, 43, {})},
        {21, Plan(PageClass::Ready, 68, 69, 70, {})},
        {13, Plan(PageClass::PlugIns, 166, 167, 0, {})},
        {15, Plan(PageClass::Error, 164, 165, 0, {N, N}, 71, false, true)},
        {16, Plan(PageClass::Error, 164, 201, 0, {N, N}, 71, false, true)},
        {17, Plan(PageClass::Text, 28, 29, 0, {15, N})},
        {18, Plan(PageClass::Text, 64, 65, 0, {16, N})},
        {4, PagePlan{}},
        {14, PagePlan{}},
        {99, PagePlan{}},
        {0, PagePlan{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        EXPECT_EQ(PlanPage(c.page, facts_, switches_), c.plan);
    }
    EXPECT_EQ(protocol(),
              "error<>: Missing installation for update\n"
              "error<>: Missing installation for extra-pack\n");
}

// hideStartButton drops only the launch option of page 5; hideUpdateUrl then clears the link on
// every finish page.
TEST_F(PagePlanTest, SwitchesTakeTheFinishButtonsAway) {
    SetMode(kWizardInstall);
    switches_.hideStartButton = true;
    EXPECT_EQ(PlanPage(5, facts_, switches_), Plan(PageClass::Text, 20, 21, 200, {N, N}, 58, false));
    switches_.hideUpdateUrl = true;
    for (int finish : {5, 6, 7, 20}) {
        SCOPED_TRACE(finish);
        const PagePlan plan = PlanPage(finish, facts_, switches_);
        EXPECT_EQ(plan.linkVariable, 0);
        EXPECT_FALSE(plan.launchOption);
    }
    // The error pages keep their download button.
    EXPECT_EQ(PlanPage(15, facts_, switches_).linkVariable, 71);
}

// With an empty host list the plug-in page gets PageClass::None and is not built.
TEST_F(PagePlanTest, NoHostsNoPlugInPage) {
    SetMode(kWizardInstall);
    facts_.noHosts = true;
    EXPECT_EQ(PlanPage(13, facts_, switches_).pageClass, PageClass::None);
}

// In update mode a destination path that is set hides the destination page without logging; an
// empty one turns it into the error page and logs the missing-installation line.
TEST_F(PagePlanTest, DestinationOutsideAnInstall) {
    SetMode(kWizardUpdate);
    run_state::SetVariableText(run_state::kVarDstEnterAppPath, "C:\\Program Files\\Quorin\\Nivelmark-4.0");
    EXPECT_EQ(PlanPage(9, facts_, switches_).pageClass, PageClass::None);
    EXPECT_EQ(protocol(), "");
    run_state::SetVariableText(run_state::kVarDstEnterAppPath, "");
    EXPECT_EQ(PlanPage(9, facts_, switches_), Plan(PageClass::Error, 164, 165, 0, {N, N}, 71, false, true));
    EXPECT_EQ(protocol(), "error<>: Missing installation for update\n");
}

// The ready page is built only if the version of the file under the destination meets
// kVarMustMinVer. Otherwise it becomes the error page, logs the reason and then the
// missing-installation line. Example: 4.0.2 against 4.0.1 agrees on the first two fields, so the
// third decides, and 1 < 2 means too old.
TEST_F(PagePlanTest, MinimumVersionGuardsTheReadyPage) {
    run_state::SetVariableText(run_state::kVarDstEnterAppPath, "C:\\Nivelmark");
    const std::string file = "C:\\Nivelmark\\quorinverexp.dll";
    struct Case {
        const char* name;
        int mode;
        const char* required;
        std::optional<support::VersionTriple> installed;
        PageClass built;
        const char* lines;
    } const cases[] = {
        {"no minimum", kWizardUpdate, "", support::VersionTriple{1, 0, 0}, PageClass::Ready, ""},
        {"older", kWizardUpdate, "2.0.0", support::VersionTriple{1, 9, 9}, PageClass::Error,
         "error<>: Wrong version of installation: 1.9.9\nerror<>: Missing installation for update\n"},
        {"equal", kWizardUpdate, "2.0.0", support::VersionTriple{2, 0, 0}, PageClass::Ready, ""},
        {"newer minor", kWizardExtraPack, "2.0.0", support::VersionTriple{2, 1, 0}, PageClass::Ready, ""},
        {"release decides", kWizardInstall, "4.0.2", support::VersionTriple{4, 0, 1}, PageClass::Error,
         "error<>: Wrong version of installation: 4.0.1\nerror<>: Missing installation for update\n"},
        {"missing file", kWizardUpdate, "2.0", std::nullopt, PageClass::Error,
         "error<>: Missing \"C:\\Nivelmark\\quorinverexp.dll\".\nerror<>: Missing installation for update\n"},
        {"uninstall is never checked", kWizardUninstall, "9.0", std::nullopt, PageClass::Ready, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The protocol accumulates across cases, so only the lines this case adds are compared.
        const std::string before = protocol();
        SetMode(c.mode);
        run_state::SetVariableText(run_state::kVarMustMinVer, c.required);
        facts_.tags.clear();
        // Leaving the map without an entry makes versionTag report no version, which the check
        // treats as a missing file.
        if (c.installed) facts_.tags[file] = *c.installed;
        // An uninstall is asked for its own ready page; every other mode, install included, is
        // asked for the update ready page.
        const int ready = c.mode == kWizardUninstall ? kPageReadyUninstall : kPageReadyUpdate;
        EXPECT_EQ(PlanPage(ready, facts_, switches_).pageClass, c.built);
        EXPECT_EQ(protocol().substr(before.size()), c.lines);
    }
}

TEST(MinVersionCheck, ComparesFieldByFieldFromTheFirst) {
    using V = support::VersionTriple;
    struct Case {
        const char* required;
        std::optional<V> installed;
        MinVersionVerdict verdict;
    } const cases[] = {
        {"2.0.0", V{1, 9, 9}, MinVersionVerdict::TooOld},         {"2.0.0", V{2, 0, 0}, MinVersionVerdict::Satisfied},
        {"2.0.0", V{2, 1, 0}, MinVersionVerdict::Satisfied},      {"2.0.0", V{10, 0, 0}, MinVersionVerdict::Satisfied},
        {"2.10", V{2, 9, 99}, MinVersionVerdict::TooOld},         {"2.0", std::nullopt, MinVersionVerdict::FileMissing},
        {"0.0.1", V{}, MinVersionVerdict::FileMissing},           {"junk", std::nullopt, MinVersionVerdict::Satisfied},
        {"Nivelmark 4.1", V{4, 0, 5}, MinVersionVerdict::TooOld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.required);
        EXPECT_EQ(CheckMinVersion(c.required, c.installed).verdict, c.verdict);
    }
}

TEST(OpenHttp, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* address;
        bool opened;
    } const cases[] = {
        {"http://www.quorin.example/update", true},
        {"HTTPS://www.quorin.example/", true},
        {"https://", false},
        {"", false},
        {"C:\\Windows\\System32\\cmd.exe", false},
        {"file:///C:/Windows/System32/cmd.exe", false},
        {"\\\\server\\share\\tool.exe", false},
        {"mailto:support@quorin.example", false},
        {" http://www.quorin.example/", false},
        {"httpx://www.quorin.example/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(IsWebAddress(c.address), c.opened);
    }
}

// Each call first logs the address with its backslashes doubled inside the quotes. A refused
// address adds an error line, and the return value tells whether it was opened.
TEST_F(PagePlanTest, OpenHttpLogsWhatItRefuses) {
    EXPECT_TRUE(LogOpenHttp("https://www.quorin.example/"));
    EXPECT_FALSE(LogOpenHttp("C:\\evil.exe"));
    EXPECT_EQ(protocol(),
              "OpenHttp: \"https://www.quorin.example/\"\n"
              "OpenHttp: \"C:\\\\evil.exe\"\n"
              "error<>: OpenHttp: \"C:\\\\evil.exe\" not opened: only http:// and https:// addresses are opened\n");
}

}  // namespace
}  // namespace wizard
