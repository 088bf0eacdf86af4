// Sizes and rectangles of the window toolkit, in pixels. Rectangles are
// inclusive: a rectangle from left 0 to right 9 is ten pixels wide.
#pragma once

namespace vazoz_aro {

// The DPI that the pixel constants of the design are made for.
inline constexpr int kDesignDpi = 96;

// The largest size the layout uses anywhere; "unlimited" means this.
inline constexpr int kUnlimitedSize = 4000;

struct IDC_Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const IDC_Size&, const IDC_Size&) = default;
};

struct IDC_Rect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    friend bool operator==(const IDC_Rect&, const IDC_Rect&) = default;
};

// A pixel constant of the design (made for 96 DPI) at a window's DPI,
// rounded to the nearest pixel.
inline int ScalePixels(int pixels, int dpi) {
    const long long scaled = static_cast<long long>(pixels) * dpi;
    return static_cast<int>(scaled >= 0 ? (scaled + kDesignDpi / 2) / kDesignDpi : (scaled - kDesignDpi / 2) / kDesignDpi);
}

}  // namespace vazoz_aro
