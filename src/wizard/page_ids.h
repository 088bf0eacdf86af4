// The wizard's page ids, its modes and the frame's button ids.
#pragma once

namespace wizard {

// A page id that ends the flow ("none"); 0 means "no page".
inline constexpr int kPageNone = -1;
inline constexpr int kNoPage = 0;

enum PageId : int {
    kPageWelcomeInstall = 1,
    kPageWelcomeUninstall = 2,
    kPageWelcomeUpdate = 3,
    kPageFrame = 4,
    kPageFinishInstall = 5,
    kPageFinishUninstall = 6,
    kPageFinishUpdate = 7,
    kPageAgreement = 8,
    kPageDestination = 9,
    kPageReadyInstall = 10,
    kPageReadyUninstall = 11,
    kPageReadyUpdate = 12,
    kPagePlugIns = 13,
    kPageUnused = 14,
    kPageUpdateWithoutInstallation = 15,
    kPageExtraPackWithoutInstallation = 16,
    kPageWelcomeUpdateToError = 17,
    kPageWelcomeExtraPackToError = 18,
    kPageWelcomeExtraPack = 19,
    kPageFinishExtraPack = 20,
    kPageReadyExtraPack = 21,
};

enum WizardMode : int {
    kWizardInstall = 1,
    kWizardUninstall = 2,
    kWizardUpdate = 3,
    kWizardExtraPack = 4,
    kWizardNoPages = 5,
};

// The frame's buttons as their presses arrive; -10 is the homepage link.
enum ButtonId : int {
    kButtonBack = 1,
    kButtonNext = 2,
    kButtonCancel = 3,
    kButtonHomepage = -10,
};
const char* ButtonName(int id);

}  // namespace wizard
