/*
 * Derives the back, next and cancel states for a page from its layout, its back and next
 * overrides, and an optional label text id. Cancel is shown on every layout; the others depend on
 * the case.
 */
#include "wizard/button_states.h"

#include "wizard/page_ids.h"

namespace wizard {
namespace {

constexpr int kTextAccept = 137;

}  // namespace

const char* ButtonLayoutName(ButtonLayout layout) {
    switch (layout) {
        case ButtonLayout::TextPage:
            return "text page";
        case ButtonLayout::Agreement:
            return "agreement";
        case ButtonLayout::Choice:
            return "choice";
        case ButtonLayout::ReadyWithJobs:
            return "ready with jobs";
        case ButtonLayout::ReadyWithoutJobs:
            return "ready without jobs";
        case ButtonLayout::ErrorPage:
            return "error page";
    }
    return "unknown";
}

ButtonBarState ButtonsOnShow(ButtonLayout layout, PageOverrides overrides, int labelText) {
    ButtonBarState bar;
    bar.cancel.shown = true;
    switch (layout) {
        case ButtonLayout::TextPage:
            bar.back.shown = overrides.back != kPageNone;
            bar.next.shown = overrides.next != kPageNone;
            // Without a next target the label goes to cancel instead. With overrides.next ==
            // kPageNone and labelText 140, next stays hidden and cancel shows text 140.
            if (labelText != 0) (overrides.next == kPageNone ? bar.cancel : bar.next).labelText = labelText;
            break;
        case ButtonLayout::Agreement:
            bar.next.shown = true;
            // Back stays hidden here, and labelText and the overrides are ignored.
            bar.next.labelText = kTextAccept;
            break;
        case ButtonLayout::Choice:
            bar.back.shown = true;
            bar.next.shown = true;
            break;
        case ButtonLayout::ReadyWithJobs:
            bar.back.shown = overrides.back != kPageNone;
            bar.next.shown = true;
            if (labelText != 0) bar.next.labelText = labelText;
            break;
        case ButtonLayout::ReadyWithoutJobs:
            bar.back.shown = true;
            // Only back and cancel are shown; the error page shows cancel alone. Every button
            // stays enabled in every layout.
            break;
        case ButtonLayout::ErrorPage:
            break;
    }
    return bar;
}

}  // namespace wizard
