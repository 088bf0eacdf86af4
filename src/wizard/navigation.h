// Where a button press leads: the target page from the sequence (or from
// the page's own overrides), and when that page is not built, the pages
// beyond it in the direction of travel, at most 8 more.
#pragma once

#include <functional>

namespace wizard {

enum class NavigationResult { PageShown, WizardEnds };
const char* NavigationResultName(NavigationResult result);

// Shows a page; false when the factory builds nothing for the id.
using ShowPageFunction = std::function<bool(int pageId)>;

// A page's own targets; 0 means: the sequence decides.
struct PageOverrides {
    int next = 0;
    int back = 0;

    friend bool operator==(const PageOverrides&, const PageOverrides&) = default;
};

// The default reaction: Back and Next follow the sequence, Cancel ends the
// wizard, any other command builds the current page again.
NavigationResult Navigate(int command, int currentPage, int mode, const ShowPageFunction& showPage);

// The reaction of the pages with a button handler: Back and Next take the
// page's overrides when they are not 0; any other button ends the wizard.
NavigationResult NavigateWithOverrides(int command, int currentPage, int mode, PageOverrides overrides,
                                       const ShowPageFunction& showPage);

}  // namespace wizard
