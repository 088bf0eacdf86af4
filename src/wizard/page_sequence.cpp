/*
 * Holds the page order for each wizard mode as arrays of page and Back-target pairs, each closed
 * by a none/none entry. SequenceOf picks the array for a mode. SequencePage finds a page in it and
 * answers Next with the following entry's page and Back with the entry's own target. Navigation
 * calls this repeatedly to walk past pages that are not built.
 */
#include "wizard/page_sequence.h"

#include <span>

#include "wizard/page_ids.h"

namespace wizard {
namespace {

struct SequenceEntry {
    int page;
    // Where Back leads from this page; kPageNone ends the wizard, so Back from the welcome,
    // agreement and finish pages ends it.
    int back;
};

// Each list ends with its terminating entry (none / none).
constexpr SequenceEntry kInstall[] = {{kPageWelcomeInstall, kPageNone},
                                      {kPageAgreement, kPageNone},
                                      {kPageDestination, kPageAgreement},
                                      {kPagePlugIns, kPageDestination},
                                      {kPageReadyInstall, kPagePlugIns},
                                      {kPageFinishInstall, kPageNone},
                                      {kPageNone, kPageNone}};
// Uninstall has no Back target anywhere and no agreement, destination or plug-in pages.
constexpr SequenceEntry kUninstall[] = {{kPageWelcomeUninstall, kPageNone},
                                        {kPageReadyUninstall, kPageNone},
                                        {kPageFinishUninstall, kPageNone},
                                        {kPageNone, kPageNone}};
constexpr SequenceEntry kUpdate[] = {{kPageWelcomeUpdate, kPageNone},
                                     {kPageAgreement, kPageNone},
                                     {kPageDestination, kPageAgreement},
                                     {kPagePlugIns, kPageDestination},
                                     {kPageReadyUpdate, kPagePlugIns},
                                     {kPageFinishUpdate, kPageNone},
                                     {kPageNone, kPageNone}};
constexpr SequenceEntry kExtraPack[] = {{kPageWelcomeExtraPack, kPageNone},
                                        {kPageAgreement, kPageNone},
                                        {kPageDestination, kPageAgreement},
                                        {kPagePlugIns, kPageDestination},
                                        {kPageReadyExtraPack, kPagePlugIns},
                                        {kPageFinishExtraPack, kPageNone},
                                        {kPageNone, kPageNone}};
// The mode without pages: page 14 is never built.
constexpr SequenceEntry kNoPages[] = {{kPageUnused, kPageNone}, {kPageNone, kPageNone}};

// The arrays convert to spans that carry their own length; an unknown mode gives an empty span.
std::span<const SequenceEntry> SequenceOf(int mode) {
    switch (mode) {
        case kWizardInstall:
            return kInstall;
        case kWizardUninstall:
            return kUninstall;
        case kWizardUpdate:
            return kUpdate;
        case kWizardExtraPack:
            return kExtraPack;
        case kWizardNoPages:
            return kNoPages;
        default:
            return {};
    }
}

}  // namespace

const char* SequenceDirectionName(SequenceDirection direction) {
    switch (direction) {
        case SequenceDirection::Next:
            return "next";
        case SequenceDirection::Back:
            return "back";
    }
    return "unknown";
}

int SequencePage(int mode, int pageId, SequenceDirection direction) {
    const std::span<const SequenceEntry> sequence = SequenceOf(mode);
    // An unknown mode ends the wizard instead of reporting a missing page.
    if (sequence.empty()) return kPageNone;
    // The terminating entry is no page of its own: "none" is looked up never.
    for (std::size_t i = 0; i + 1 < sequence.size(); ++i) {
        if (sequence[i].page != pageId) continue;
        // Back ignores the following entry, so the order of the array matters only for Next.
        if (direction == SequenceDirection::Back) return sequence[i].back;
        // Example: Next from the install finish page reads the terminating entry and returns
        // kPageNone, so the wizard ends.
        return sequence[i + 1].page;
    }
    // A page outside this mode's sequence, such as the uninstall welcome page in install mode,
    // gives kNoPage.
    return kNoPage;
}

}  // namespace wizard
