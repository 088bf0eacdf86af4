/*
 * Builds a font handle from the default GUI font and a style for a given DPI, and caches the
 * predefined fonts per DPI. Realize rebuilds only when the DPI changes; the old handle is freed
 * only once its replacement exists.
 */
#include "intui/win32/native_font.h"

#include <map>
#include <memory>
#include <utility>

#include "intui/win32/dpi.h"
#include "support/win32/wide.h"

namespace vazoz_aro {

IDC_NativeFont::~IDC_NativeFont() {
    if (font_ != nullptr) ::DeleteObject(font_);
}

bool IDC_NativeFont::Realize(int dpi) {
    // The handle already made for this DPI is reused.
    if (font_ != nullptr && dpi_ == dpi) return true;
    LOGFONTW font{};
    if (::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font) == 0) return false;
    const IDC_FontStyle& style = Style();
    if (style.bold) font.lfWeight = kFontBoldWeight;
    if (style.italic) font.lfItalic = TRUE;
    if (style.underline) font.lfUnderline = TRUE;
    // The default GUI font already has the system's DPI.
    font.lfHeight = FontHeight(font.lfHeight, style, dpi, intui::win32::SystemDpi());
    if (style.charSet >= 0) font.lfCharSet = static_cast<BYTE>(style.charSet);
    if (!style.faceName.empty()) {
        // The face is cut to kFontFaceNameLimit characters and terminated right after them.
        const std::wstring face = support::win32::Wide(style.faceName).substr(0, kFontFaceNameLimit);
        face.copy(font.lfFaceName, face.size());
        font.lfFaceName[face.size()] = L'\0';
    }
    HFONT made = ::CreateFontIndirectW(&font);
    if (made == nullptr) return false;
    // Deleting only after success leaves the previous handle usable when creation fails.
    if (font_ != nullptr) ::DeleteObject(font_);
    font_ = made;
    dpi_ = dpi;
    return true;
}

IDC_NativeFont& PredefinedNativeFont(IDC_PredefinedFont font, int dpi) {
    static std::map<std::pair<int, int>, std::unique_ptr<IDC_NativeFont>> fonts;
    // operator[] adds an empty slot for a new font and DPI pair; it is filled once and kept.
    auto& slot = fonts[{static_cast<int>(font), dpi}];
    if (!slot) {
        slot = std::make_unique<IDC_NativeFont>(PredefinedFontStyle(font));
        slot->Realize(dpi);
    }
    return *slot;
}

}  // namespace vazoz_aro
