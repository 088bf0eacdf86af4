#include "intui/win32/multiline_text_gadget.h"

#include "intui/gadget_texts.h"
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

HWND MultilineTextGadget::CreateWindowIn(HWND parent) {
    return ChildWindow(parent, L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                       WS_EX_CLIENTEDGE);
}

std::wstring MultilineTextGadget::WindowText() const { return support::win32::Wide(vazoz_aro::WithCrLf(Text())); }

}  // namespace intui::win32
