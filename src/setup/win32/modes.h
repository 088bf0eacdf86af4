// The four modes and the detection of an existing installation.
#pragma once

#include <string_view>

#include "setup/machine.h"

namespace setup::win32 {

enum InstallMode : int { kModeNone = 0, kModeInstall = 1, kModeUninstall = 2, kModeUpdate = 3, kModeExtraPack = 4 };
const char* InstallModeName(int mode);

// 3 when a complete installation of the product exists, else 1.
int DetectMode();
bool IsInstalled();
bool DetectExtraPackTarget();
bool AdministratorTest();
void StopPinnacleStudioBackground();
void RelaunchUninstaller();
void RunSetup();
// True when the program runs under the uninstaller's own name.
bool RunsAsUninstaller();

}  // namespace setup::win32
