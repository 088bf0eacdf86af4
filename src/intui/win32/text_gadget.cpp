#include "intui/win32/text_gadget.h"

namespace intui::win32 {
namespace {

// A long text wraps at this width (design pixels) instead of widening its
// window past the screen.
constexpr int kWrapWidth = 480;

}  // namespace

bool TextGadget::MinimumSize(vazoz_aro::IDC_Size& size) {
    size = TextExtent(false, Scaled(kWrapWidth));
    return true;
}

bool TextGadget::PreferredSize(vazoz_aro::IDC_Size& size) { return MinimumSize(size); }

bool TextGadget::MaximumSize(vazoz_aro::IDC_Size& size) {
    size.height = TextExtent(false, Scaled(kWrapWidth)).height;
    return true;
}

HWND TextGadget::CreateWindowIn(HWND parent) {
    return ChildWindow(parent, L"STATIC", SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL);
}

}  // namespace intui::win32
