// What a font of the toolkit is: a description that the platform turns
// into a native font, starting from its default GUI font.
#pragma once

#include <string>

namespace vazoz_aro {

struct IDC_FontStyle {
    std::string faceName;  // empty: the default font's face; at most 31 characters are used
    float size = 0.0f;     // replaces the default height when above 0
    int sizeStep = 0;      // height h becomes h + (step × h) / 16
    int charSet = -1;      // used when not negative
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

inline constexpr int kFontBoldWeight = 900;
inline constexpr std::size_t kFontFaceNameLimit = 31;

// The native height from the default font's height, scaled from the DPI
// the default font was made for to the DPI of the window.
int FontHeight(int defaultHeight, const IDC_FontStyle& style, int windowDpi, int systemDpi);

// The seven fonts every window can use.
enum class IDC_PredefinedFont : int { Normal, Bold, Larger1, Larger2, Larger3, Smaller1, Smaller2 };
inline constexpr int kPredefinedFontCount = 7;
const char* PredefinedFontName(IDC_PredefinedFont font);
const IDC_FontStyle& PredefinedFontStyle(IDC_PredefinedFont font);

// The font chain: a description, then a font that gadgets can use (the
// platform's native font realizes it).
class IDC_BaseFontInterface {
public:
    virtual ~IDC_BaseFontInterface() = default;
    const IDC_FontStyle& Style() const { return style_; }

protected:
    explicit IDC_BaseFontInterface(IDC_FontStyle style) : style_(std::move(style)) {}

private:
    IDC_FontStyle style_;
};

class IDC_GuiFontInterface : public IDC_BaseFontInterface {
public:
    using IDC_BaseFontInterface::IDC_BaseFontInterface;
    // Makes the font for a window of `dpi`; false when the platform refused.
    virtual bool Realize(int dpi) = 0;
};

}  // namespace vazoz_aro
