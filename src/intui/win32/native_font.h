// The native font: the default GUI font changed as its description says,
// made for one DPI. The seven predefined fonts are kept per DPI.
#pragma once

#include "intui/font_style.h"
#include "support/win32/windows_api.h"

namespace vazoz_aro {

class IDC_NativeFont final : public IDC_GuiFontInterface {
public:
    explicit IDC_NativeFont(IDC_FontStyle style) : IDC_GuiFontInterface(std::move(style)) {}
    IDC_NativeFont(const IDC_NativeFont&) = delete;
    IDC_NativeFont& operator=(const IDC_NativeFont&) = delete;
    ~IDC_NativeFont() override;

    bool Realize(int dpi) override;
    // Null until realized.
    HFONT Handle() const { return font_; }
    int Dpi() const { return dpi_; }

private:
    HFONT font_ = nullptr;
    int dpi_ = 0;
};

// One of the seven fonts, realized for `dpi` on first use; kept until exit.
IDC_NativeFont& PredefinedNativeFont(IDC_PredefinedFont font, int dpi);

}  // namespace vazoz_aro
