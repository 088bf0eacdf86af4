// The wizard's flow without a window: the sequences of the modes, where a
// button press leads when pages are skipped, and the buttons of each page.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "run_state/protocol.h"
#include "run_state/scratch_protocol_environment.h"
#include "wizard/button_states.h"
#include "wizard/navigation.h"
#include "wizard/page_ids.h"
#include "wizard/page_sequence.h"

namespace wizard {
namespace {

// N marks the end of a sequence in either direction; it differs from 0, which SequencePage returns
// for a page that is not in the mode's list.
constexpr int N = kPageNone;

}  // namespace

// gtest finds this PrintTo by argument-dependent lookup in wizard and uses it to print a failing
// ButtonBarState as three bracketed buttons.
void PrintTo(const ButtonBarState& bar, std::ostream* out) {
    for (const ButtonState* button : {&bar.back, &bar.next, &bar.cancel})
        *out << "[" << (button->shown ? "shown" : "hidden") << (button->enabled ? " enabled " : " disabled ")
             << button->labelText << "]";
}

namespace {

// Install runs 1, 8, 9, 13, 10, 5 and uninstall runs 2, 11, 6. Back gives N from the welcome page,
// from the page right after it and from the finish page. kWizardNoPages holds only page 14, and
// modes 0 and 6 give N for every page.
TEST(PageSequence, NextAndBackOfEveryMode) {
    struct Case {
        int mode;
        int page;
        int next;
        int back;
    } const cases[] = {
        {kWizardInstall, 1, 8, N},
        {kWizardInstall, 8, 9, N},
        {kWizardInstall, 9, 13, 8},
        {kWizardInstall, 13, 10, 9},
        {kWizardInstall, 10, 5, 13},
        {kWizardInstall, 5, N, N},
        {kWizardUninstall, 2, 11, N},
        {kWizardUninstall, 11, 6, N},
        {kWizardUninstall, 6, N, N},
        {kWizardUpdate, 3, 8, N},
        {kWizardUpdate, 9, 13, 8},
        {kWizardUpdate, 13, 12, 9},
        {kWizardUpdate, 12, 7, 13},
        {kWizardUpdate, 7, N, N},
        {kWizardExtraPack, 19, 8, N},
        {kWizardExtraPack, 13, 21, 9},
        {kWizardExtraPack, 21, 20, 13},
        {kWizardExtraPack, 20, N, N},
        // Pages outside the mode's list, and past the terminating entry.
        {kWizardInstall, 11, 0, 0},
        {kWizardUninstall, 8, 0, 0},
        {kWizardUpdate, 17, 0, 0},
        {kWizardInstall, N, 0, 0},
        {kWizardNoPages, 14, N, N},
        {kWizardNoPages, 1, 0, 0},
        // Modes without a list.
        {0, 1, N, N},
        {6, 1, N, N},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " page " + std::to_string(c.page));
        EXPECT_EQ(SequencePage(c.mode, c.page, SequenceDirection::Next), c.next);
        EXPECT_EQ(SequencePage(c.mode, c.page, SequenceDirection::Back), c.back);
    }
}

// unbuilt lists the pages the fake factory refuses to build, and asked records, in order, every
// page Navigate tried.
class NavigationTest : public run_state::testing::ScratchProtocolTest {
protected:
    // A page factory that builds every page but the ones listed; records
    // every page asked for.
    ShowPageFunction Shower() {
        // Returning false tells Navigate the page was not built, so it moves on in the same
        // direction.
        return [this](int page) {
            asked.push_back(page);
            return unbuilt.count(page) == 0;
        };
    }

    std::set<int> unbuilt;
    std::vector<int> asked;
};

// Example: Next from 9 in install with 13 unbuilt asks for 13, gets false, goes on to 10 and shows
// it. Back or Next at an N end, and Cancel, end the wizard without asking for any page; any other
// command builds the current page again.
TEST_F(NavigationTest, SkipsPagesThatAreNotBuiltInTheDirectionOfTravel) {
    struct Case {
        const char* name;
        int mode;
        int command;
        int current;
        std::set<int> unbuilt;
        std::vector<int> asked;
        NavigationResult result;
    } const cases[] = {
        {"install: Next from the agreement", kWizardInstall, kButtonNext, 8, {}, {9}, NavigationResult::PageShown},
        {"install without hosts: Next from the destination",
         kWizardInstall,
         kButtonNext,
         9,
         {13},
         {13, 10},
         NavigationResult::PageShown},
        {"install without hosts: Back from the ready page",
         kWizardInstall,
         kButtonBack,
         10,
         {13},
         {13, 9},
         NavigationResult::PageShown},
        {"update with an installation: Back from the plug-ins",
         kWizardUpdate,
         kButtonBack,
         13,
         {9},
         {9, 8},
         NavigationResult::PageShown},
        {"update: Next from the agreement skips the destination",
         kWizardUpdate,
         kButtonNext,
         8,
         {9},
         {9, 13},
         NavigationResult::PageShown},
        {"Back from the agreement ends", kWizardInstall, kButtonBack, 8, {}, {}, NavigationResult::WizardEnds},
        {"Back from the uninstall's ready page ends",
         kWizardUninstall,
         kButtonBack,
         11,
         {},
         {},
         NavigationResult::WizardEnds},
        {"Next from a finish page ends", kWizardInstall, kButtonNext, 5, {}, {}, NavigationResult::WizardEnds},
        {"Cancel ends", kWizardInstall, kButtonCancel, 9, {}, {}, NavigationResult::WizardEnds},
        {"another command builds the page again", kWizardInstall, 7, 9, {}, {9}, NavigationResult::PageShown},
        {"skipping past the finish page ends",
         kWizardInstall,
         kButtonNext,
         13,
         {10, 5},
         {10, 5},
         NavigationResult::WizardEnds},
    };
    // The fixture members persist across the loop, so each case replaces unbuilt and clears asked
    // first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unbuilt = c.unbuilt;
        asked.clear();
        EXPECT_EQ(Navigate(c.command, c.current, c.mode, Shower()), c.result);
        EXPECT_EQ(asked, c.asked);
    }
    // None of these paths writes to the protocol, not even the one that runs past the finish page.
    EXPECT_EQ(protocol(), "");
}

TEST_F(NavigationTest, PageOutsideTheSequenceEndsWithItsLine) {
    // A start page of another mode (PAGE 13 in an uninstall): Next asks for
    // page 0, which is never built, and finds nothing after it.
    unbuilt = {kNoPage};
    // Only this failure, at a page outside the list, logs a line, and that line names PGID_None.
    EXPECT_EQ(Navigate(kButtonNext, 13, kWizardUninstall, Shower()), NavigationResult::WizardEnds);
    EXPECT_EQ(asked, std::vector<int>{kNoPage});
    EXPECT_EQ(protocol(), "error<>: Result Page: PGID_None\n");
}

// With every page refused, Navigate walks the rest of the install list from page 1 and ends at N
// after the finish page without logging anything.
TEST_F(NavigationTest, WalksToTheEndWhenNothingIsBuilt) {
    for (int page = 1; page <= 21; ++page) unbuilt.insert(page);
    EXPECT_EQ(Navigate(kButtonNext, 1, kWizardInstall, Shower()), NavigationResult::WizardEnds);
    EXPECT_EQ(asked, (std::vector<int>{8, 9, 13, 10, 5}));
    EXPECT_EQ(protocol(), "");
}

// An override target of kPageNone makes that button end the wizard instead of following the
// sequence; empty overrides leave the choice to the sequence.
TEST_F(NavigationTest, OverridesReplaceTheSequence) {
    const PageOverrides welcomeToError{kPageUpdateWithoutInstallation, kPageNone};
    EXPECT_EQ(NavigateWithOverrides(kButtonNext, 17, kWizardUpdate, welcomeToError, Shower()),
              NavigationResult::PageShown);
    EXPECT_EQ(asked, std::vector<int>{15});
    asked.clear();
    EXPECT_EQ(NavigateWithOverrides(kButtonBack, 17, kWizardUpdate, welcomeToError, Shower()),
              NavigationResult::WizardEnds);
    // Without overrides the sequence decides; other buttons end the wizard.
    EXPECT_EQ(NavigateWithOverrides(kButtonNext, 10, kWizardInstall, {}, Shower()), NavigationResult::PageShown);
    EXPECT_EQ(NavigateWithOverrides(kButtonBack, 10, kWizardInstall, {}, Shower()), NavigationResult::PageShown);
    EXPECT_EQ(NavigateWithOverrides(kButtonCancel, 10, kWizardInstall, {}, Shower()), NavigationResult::WizardEnds);
    // Unlike Navigate, an unknown command here ends the wizard without building anything.
    EXPECT_EQ(NavigateWithOverrides(7, 10, kWizardInstall, {}, Shower()), NavigationResult::WizardEnds);
    // Only the two sequence moves asked for pages: Next from 10 gives 5, and Back gives 13.
    EXPECT_EQ(asked, (std::vector<int>{5, 13}));
}

// All three buttons are always shown. Back is enabled only for the Choice and Ready layouts. Next
// is disabled where the Next override is N and on a ready page without jobs. The page label
// replaces the Next label on a ready page with jobs and the Cancel label on the finish page; the
// agreement labels Next with 137.
TEST(ButtonStates, EveryPageKind) {
    // shown Back/Next/Cancel, labels Back/Next/Cancel; all stay enabled.
    struct Case {
        const char* name;
        ButtonLayout layout;
        PageOverrides overrides;
        int label;
        bool back, next, cancel;
        int backLabel, nextLabel, cancelLabel;
    } const cases[] = {
        {"welcome", ButtonLayout::TextPage, {0, N}, 0, false, true, true, 133, 132, 111},
        {"finish", ButtonLayout::TextPage, {N, N}, 200, false, false, true, 133, 132, 200},
        {"agreement", ButtonLayout::Agreement, {}, 0, false, true, true, 133, 137, 111},
        {"destination", ButtonLayout::Choice, {}, 0, true, true, true, 133, 132, 111},
        {"ready", ButtonLayout::ReadyWithJobs, {}, 37, true, true, true, 133, 37, 111},
        {"ready without jobs", ButtonLayout::ReadyWithoutJobs, {}, 37, true, false, true, 133, 132, 111},
        {"error", ButtonLayout::ErrorPage, {N, N}, 0, false, false, true, 133, 132, 111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ButtonBarState expected{
            {true, c.back, c.backLabel}, {true, c.next, c.nextLabel}, {true, c.cancel, c.cancelLabel}};
        EXPECT_EQ(ButtonsOnShow(c.layout, c.overrides, c.label), expected);
    }
}

}  // namespace
}  // namespace wizard
