// The option flags of a run, set by the arguments and read by the mode
// logic, the product script and the host detectors.
#pragma once

#include <cstdint>

#include "hosts/plugin_files.h"

namespace setup {

// PREMIERE, COREL, ... and ALLPLUGS: the host families to look for.
using HostFlags = hosts::HostSwitches;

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
