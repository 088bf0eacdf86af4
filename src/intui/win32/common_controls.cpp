#include "intui/win32/common_controls.h"

#include "support/win32/system_library.h"

namespace intui::win32 {

const CommonControls* LoadCommonControls() {
    static const CommonControls* const loaded = []() -> const CommonControls* {
        // By name, as an imported library is found: the program's manifest
        // then chooses the version (6) whose controls follow the visual
        // style. The library stays loaded for the rest of the run.
        const HMODULE library = ::LoadLibraryW(L"comctl32.dll");
        if (library == nullptr) return nullptr;
        static CommonControls functions;
        using support::win32::ResolveFunction;
        const bool complete = ResolveFunction(library, "InitCommonControlsEx", functions.initCommonControlsEx) &&
                              ResolveFunction(library, "ImageList_Create", functions.imageListCreate) &&
                              ResolveFunction(library, "ImageList_Destroy", functions.imageListDestroy) &&
                              ResolveFunction(library, "ImageList_ReplaceIcon", functions.imageListReplaceIcon) &&
                              ResolveFunction(library, "ImageList_GetImageCount", functions.imageListGetImageCount) &&
                              ResolveFunction(library, "SetWindowSubclass", functions.setWindowSubclass) &&
                              ResolveFunction(library, "DefSubclassProc", functions.defSubclassProc);
        return complete ? &functions : nullptr;
    }();
    return loaded;
}

}  // namespace intui::win32
