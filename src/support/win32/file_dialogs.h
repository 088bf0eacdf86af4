// The open and save dialogs of the system's common dialog library. The
// library is loaded from the system folder when a dialog is first shown,
// not when the program starts: most runs show none (every silent run), and
// loading it, with the printing libraries it brings along, costs each
// start of the program a noticeable time.
#pragma once

#include "support/win32/windows_api.h"

#include <commdlg.h>

namespace support::win32 {

// As GetOpenFileNameW and GetSaveFileNameW; also false when the library
// cannot be loaded.
bool ShowOpenFileDialog(OPENFILENAMEW& dialog);
bool ShowSaveFileDialog(OPENFILENAMEW& dialog);

}  // namespace support::win32
