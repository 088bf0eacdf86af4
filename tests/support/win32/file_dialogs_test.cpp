// The file dialogs come from a library loaded when the first one is shown:
// each must still show, and a cancelled one gives false.
#include "support/win32/file_dialogs.h"

#include <string>

#include <gtest/gtest.h>

#include "intui/win32/display_available.h"

namespace support::win32 {
namespace {

bool g_shown = false;

// Cancels the dialog as soon as it has been made.
UINT_PTR CALLBACK CancelAtOnce(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        g_shown = true;
        ::PostMessageW(::GetParent(dialog), WM_COMMAND, IDCANCEL, 0);
    }
    return 0;
}

TEST(FileDialogs, ShowAndCancel) {
    if (!intui::win32::DisplayAvailable()) GTEST_SKIP() << "no display: runs under Xvfb in toolkit_windows";
    for (const auto show : {&ShowOpenFileDialog, &ShowSaveFileDialog}) {
        std::wstring file(MAX_PATH, L'\0');
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.lpstrFile = file.data();
        dialog.nMaxFile = MAX_PATH;
        dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_NOCHANGEDIR;
        dialog.lpfnHook = &CancelAtOnce;
        g_shown = false;
        EXPECT_FALSE(show(dialog));
        EXPECT_TRUE(g_shown);
    }
}

}  // namespace
}  // namespace support::win32
