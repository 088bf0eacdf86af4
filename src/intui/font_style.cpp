/*
 * Turns font descriptions into native heights and supplies the names and styles of the seven
 * predefined fonts. FontHeight starts from the default height, lets a positive size replace it,
 * adds the step in sixteenths, then rescales from the system DPI to the window DPI.
 */
#include "intui/font_style.h"

#include <cmath>
#include <cstdint>

namespace vazoz_aro {

int FontHeight(int defaultHeight, const IDC_FontStyle& style, int windowDpi, int systemDpi) {
    long long height = defaultHeight;
    // A size is capped at 10000 and truncated.
    if (style.size > 0.0f) height = static_cast<long long>(std::fmin(style.size, 10000.0f));
    // Integer division rounds toward zero: 16 with step 8 gives 16 + 128/16 = 24, and 13 with step
    // -2 gives 13 + (-1) = 12.
    height += (style.sizeStep * height) / 16;
    if (windowDpi > 0 && systemDpi > 0 && windowDpi != systemDpi) {
        // Rounded to nearest, so 24 at 144 DPI against a system of 96 becomes 36; a zero or equal
        // DPI leaves the height unchanged.
        height = std::llround(static_cast<double>(height) * windowDpi / systemDpi);
    }
    return static_cast<int>(height);
}

const char* PredefinedFontName(IDC_PredefinedFont font) {
    switch (font) {
        case IDC_PredefinedFont::Normal:
            return "normal";
        case IDC_PredefinedFont::Bold:
            return "bold";
        case IDC_PredefinedFont::Larger1:
            return "larger 1";
        case IDC_PredefinedFont::Larger2:
            return "larger 2";
        case IDC_PredefinedFont::Larger3:
            return "larger 3";
        case IDC_PredefinedFont::Smaller1:
            return "smaller 1";
        case IDC_PredefinedFont::Smaller2:
            return "smaller 2";
    }
    return "unknown font";
}

const IDC_FontStyle& PredefinedFontStyle(IDC_PredefinedFont font) {
    static const IDC_FontStyle kStyles[kPredefinedFontCount] = {
        {.sizeStep = 0},
        {.sizeStep = 0, .bold = true},
        {.sizeStep = 12, .bold = true},  // × 1.75
        {.sizeStep = 8, .bold = true},   // × 1.5
        {.sizeStep = 4, .bold = true},   // × 1.25
        {.sizeStep = -2},                // × 0.875
        {.sizeStep = -8},                // × 0.5
    };
    const int index = static_cast<int>(font);
    // Table rows follow the enumerator order; an index outside it falls back to the Normal style
    // in row 0.
    return kStyles[index >= 0 && index < kPredefinedFontCount ? index : 0];
}

}  // namespace vazoz_aro
