/*
 * Resolves the two common dialog functions from comdlg32.dll on first use, inside a function-local
 * static that is built once, and then calls through them.
 */
#include "support/win32/file_dialogs.h"

#include "support/win32/system_library.h"

namespace support::win32 {
namespace {

struct FileDialogs {
    decltype(&::GetOpenFileNameW) open = nullptr;
    decltype(&::GetSaveFileNameW) save = nullptr;
};

const FileDialogs& TheFileDialogs() {
    static const FileDialogs dialogs = [] {
        FileDialogs found;
        // Kept for the rest of the run, as an imported library would be.
        if (const HMODULE library = LoadSystemLibrary("comdlg32.dll").Release()) {
            ResolveFunction(library, "GetOpenFileNameW", found.open);
            ResolveFunction(library, "GetSaveFileNameW", found.save);
        }
        return found;
    }();
    return dialogs;
}

}  // namespace

bool ShowOpenFileDialog(OPENFILENAMEW& dialog) {
    const auto show = TheFileDialogs().open;
    // A function that could not be resolved stays nullptr, so the dialog gives false instead of
    // calling it.
    return show != nullptr && show(&dialog) != FALSE;
}

bool ShowSaveFileDialog(OPENFILENAMEW& dialog) {
    const auto show = TheFileDialogs().save;
    return show != nullptr && show(&dialog) != FALSE;
}

}  // namespace support::win32
