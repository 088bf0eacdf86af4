#include "intui/win32/multiline_text_gadget.h"

#include "intui/gadget_texts.h"
#include "intui/win32/common_controls.h"
#include "support/win32/wide.h"

namespace intui::win32 {

bool MultilineTextGadget::MinimumSize(vazoz_aro::IDC_Size& size) {
    size = {Scaled(120), Scaled(48)};
    return true;
}

bool MultilineTextGadget::PreferredSize(vazoz_aro::IDC_Size& size) {
    size = {Scaled(360), Scaled(160)};
    return true;
}

bool MultilineTextGadget::MaximumSize(vazoz_aro::IDC_Size&) { return true; }

namespace {

// A multi-line edit field keeps Tab, Enter and Escape for itself, so a
// person could not leave it by keyboard. Read-only, it has no use for them:
// they work as everywhere else in the window; arrows still scroll.
LRESULT CALLBACK KeysAsInTheWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    const LRESULT result = LoadCommonControls()->defSubclassProc(window, message, wParam, lParam);
    if (message == WM_GETDLGCODE) return result & ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    return result;
}

}  // namespace

HWND MultilineTextGadget::CreateWindowIn(HWND parent) {
    HWND window = ChildWindow(parent, L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                              WS_EX_CLIENTEDGE);
    const CommonControls* library = LoadCommonControls();
    if (window != nullptr && library != nullptr) library->setWindowSubclass(window, &KeysAsInTheWindow, 1, 0);
    return window;
}

std::wstring MultilineTextGadget::WindowText() const { return support::win32::Wide(vazoz_aro::WithCrLf(Text())); }

}  // namespace intui::win32
