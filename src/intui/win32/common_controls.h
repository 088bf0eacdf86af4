// The common controls library, loaded when the toolkit first needs it
// rather than when the program starts: a silent run shows no window, and
// loading the library costs each start of the program a noticeable time.
#pragma once

#include "support/win32/windows_api.h"

#include <commctrl.h>

namespace intui::win32 {

struct CommonControls {
    decltype(&::InitCommonControlsEx) initCommonControlsEx = nullptr;
    decltype(&::ImageList_Create) imageListCreate = nullptr;
    decltype(&::ImageList_Destroy) imageListDestroy = nullptr;
    decltype(&::ImageList_ReplaceIcon) imageListReplaceIcon = nullptr;
    decltype(&::ImageList_GetImageCount) imageListGetImageCount = nullptr;
    decltype(&::SetWindowSubclass) setWindowSubclass = nullptr;
    decltype(&::DefSubclassProc) defSubclassProc = nullptr;
};

// The library's functions, loaded on the first call; null when the library
// or one of them is missing.
const CommonControls* LoadCommonControls();

}  // namespace intui::win32
