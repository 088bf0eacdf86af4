/*
 * Tests how FontHeight derives a height from the default height. A step from a predefined font or
 * from sizeStep adds step × height / 16 in integer division. An explicit size replaces the default
 * height before that step, and the ratio of window DPI to system DPI is applied last. It also
 * checks which predefined fonts are bold.
 */
#include "intui/font_style.h"

#include <gtest/gtest.h>

#include <string>

namespace vazoz_aro {
namespace {

struct HeightCase {
    IDC_PredefinedFont font;
    int defaultHeight;
    int expected;
};

// Integer division truncates toward zero, so 12 × -11 / 16 = -8.25 becomes -8; the two -16 cases
// divide exactly.
TEST(FontStyle, PredefinedFontsStepFromTheDefaultHeight) {
    const HeightCase cases[] = {
        {IDC_PredefinedFont::Normal, -11, -11},   {IDC_PredefinedFont::Bold, -11, -11},
        {IDC_PredefinedFont::Larger1, -11, -19},   // -11 + (12 × -11) / 16 = -11 - 8
        {IDC_PredefinedFont::Larger2, -11, -16},   // -11 - 5
        {IDC_PredefinedFont::Larger3, -11, -13},   // -11 - 2
        {IDC_PredefinedFont::Smaller1, -11, -10},  // -11 + 1
        {IDC_PredefinedFont::Smaller2, -11, -6},   // -11 + 5
        {IDC_PredefinedFont::Larger1, -16, -28},   // × 1.75 exactly
        {IDC_PredefinedFont::Smaller2, -16, -8},   // × 0.5 exactly
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(std::string(PredefinedFontName(c.font)) + " from " + std::to_string(c.defaultHeight));
        EXPECT_EQ(FontHeight(c.defaultHeight, PredefinedFontStyle(c.font), 96, 96), c.expected);
    }
}

TEST(FontStyle, BoldnessOfThePredefinedFonts) {
    // Indexed by each font's enum value, so the entries must follow IDC_PredefinedFont's order and
    // number kPredefinedFontCount.
    const bool bold[] = {false, true, true, true, true, false, false};
    for (int i = 0; i < kPredefinedFontCount; ++i) {
        const auto font = static_cast<IDC_PredefinedFont>(i);
        SCOPED_TRACE(PredefinedFontName(font));
        EXPECT_EQ(PredefinedFontStyle(font).bold, bold[i]);
    }
}

TEST(FontStyle, SizeReplacesTheHeightBeforeTheStepAndDpiScalesLast) {
    IDC_FontStyle style;
    style.size = 20.7f;
    // The size 20.7 replaces the default -11 and loses its fraction, giving 20.
    EXPECT_EQ(FontHeight(-11, style, 96, 96), 20);
    style.sizeStep = 8;
    // 20 + (8 × 20) / 16 = 30.
    EXPECT_EQ(FontHeight(-11, style, 96, 96), 30);
    // The default font has the system's DPI; a window at twice that doubles it.
    EXPECT_EQ(FontHeight(-11, IDC_FontStyle{}, 192, 96), -22);
    EXPECT_EQ(FontHeight(-11, PredefinedFontStyle(IDC_PredefinedFont::Larger1), 144, 96), -29);  // -19 × 1.5 rounded
    EXPECT_EQ(FontHeight(-22, IDC_FontStyle{}, 192, 192), -22);
}

}  // namespace
}  // namespace vazoz_aro
