// The option flags of a run, set by the arguments and read by the mode
// logic, the product script and the host detectors.
#pragma once

#include <cstdint>

namespace setup {

struct HostFlags {
    bool premiere = false;
    bool corel = false;
    bool rexEdit = false;
    bool edius = false;
    bool directShow = false;
    bool pinnacleStudio = false;  // also Avid Studio
    bool pinnacleEdition = false;
    bool avidXpress = false;
    bool magix = false;
    bool afterEffects = false;  // only through ALLPLUGS
    bool sony = false;          // only through ALLPLUGS
};

struct RunOptions {
    bool silent = false;
    bool unattended = false;             // implies silent: no window, nobody waited for
    bool installDirectoryGiven = false;  // INSTALLDIR set variable 19
    bool administratorCheck = false;
    bool relaunchFromEntry = false;  // SPCP
    bool hideUpdateUrl = false;
    bool hideStartButton = false;
    bool askCustomer = false;
    bool removeReferenceImages = false;
    bool registerProjectType = false;
    bool copyApplication = false;
    bool desktopShortcut = true;
    bool startMenuShortcut = true;
    std::int32_t startPage = 0;     // PAGE, when greater than 0
    std::int32_t languageCode = 0;  // LAGID; 0 means not given
    HostFlags hosts;
};

RunOptions& Options();
void ResetOptions();

}  // namespace setup
