/*
 * Turns a button press into the next page to show. The target comes from the page sequence or from
 * a page's overrides. ShowFirstBuilt then tries to show it and, while the page factory builds
 * nothing, walks further through the sequence in the same direction. The result says only whether
 * a page is now shown or the wizard ends.
 */
#include "wizard/navigation.h"

#include "run_state/protocol.h"
#include "wizard/page_ids.h"
#include "wizard/page_sequence.h"

namespace wizard {
namespace {

// Tries after the first target, so one press looks at up to nine pages in total.
constexpr int kFurtherTries = 8;

// Shows `target`, or the first page beyond it that is built.
NavigationResult ShowFirstBuilt(int target, SequenceDirection travel, int mode, const ShowPageFunction& showPage) {
    // kPageNone is the sequence's end marker and ends the wizard without calling showPage.
    if (target == kPageNone) return NavigationResult::WizardEnds;
    if (showPage(target)) return NavigationResult::PageShown;
    // Example: Back from the install ready page targets the plug-ins page; with no hosts it is not
    // built, so the loop moves on to the destination page.
    for (int tries = 0; tries < kFurtherTries; ++tries) {
        target = SequencePage(mode, target, travel);
        if (target == kPageNone) return NavigationResult::WizardEnds;
        // kNoPage means the page was not found in this mode's sequence, so there is nowhere
        // further to go.
        if (target == kNoPage) {
            run_state::LogError("", "Result Page: PGID_None\n");
            return NavigationResult::WizardEnds;
        }
        if (showPage(target)) return NavigationResult::PageShown;
    }
    run_state::LogError("", "Cannot find next page\n");
    return NavigationResult::WizardEnds;
}

}  // namespace

const char* NavigationResultName(NavigationResult result) {
    switch (result) {
        case NavigationResult::PageShown:
            return "page shown";
        case NavigationResult::WizardEnds:
            return "wizard ends";
    }
    return "unknown";
}

NavigationResult Navigate(int command, int currentPage, int mode, const ShowPageFunction& showPage) {
    switch (command) {
        case kButtonBack:
            return ShowFirstBuilt(SequencePage(mode, currentPage, SequenceDirection::Back), SequenceDirection::Back,
                                  mode, showPage);
        case kButtonNext:
            return ShowFirstBuilt(SequencePage(mode, currentPage, SequenceDirection::Next), SequenceDirection::Next,
                                  mode, showPage);
        case kButtonCancel:
            return NavigationResult::WizardEnds;
        default:
            // Any other button, such as the homepage link, rebuilds the current page; if it is not
            // built, the pages after it are tried.
            return ShowFirstBuilt(currentPage, SequenceDirection::Next, mode, showPage);
    }
}

NavigationResult NavigateWithOverrides(int command, int currentPage, int mode, PageOverrides overrides,
                                       const ShowPageFunction& showPage) {
    // The welcome page's Back override is kPageNone, which is not kNoPage, so ShowFirstBuilt ends
    // the wizard immediately.
    if (command == kButtonBack && overrides.back != kNoPage)
        return ShowFirstBuilt(overrides.back, SequenceDirection::Back, mode, showPage);
    if (command == kButtonNext && overrides.next != kNoPage)
        return ShowFirstBuilt(overrides.next, SequenceDirection::Next, mode, showPage);
    if (command == kButtonBack || command == kButtonNext) return Navigate(command, currentPage, mode, showPage);
    // Cancel, the homepage link and any other button end the wizard here.
    return NavigationResult::WizardEnds;
}

}  // namespace wizard
