/*
 * Tests small text helpers. WithCrLf gives multi-line fields CR LF line ends, and ProgressText
 * joins a label with a clamped, rounded percentage. WindowClassName puts a program number in hex
 * into each class name, and ScalePixels scales 96-DPI pixel constants with rounding.
 */
#include "intui/gadget_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "intui/geometry.h"
#include "intui/window_class_names.h"

namespace vazoz_aro {
namespace {

TEST(GadgetTexts, MultiLineFieldsGetCarriageReturns) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"one line", "one line"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\r\nb", "a\r\nb"},  // already Windows line ends: unchanged
        {"\n\n", "\r\n\r\n"},
        {"a\r\rb\n", "a\r\rb\r\n"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(WithCrLf(text), expected);
    }
}

TEST(GadgetTexts, ProgressTextShowsWhatItsFlagsAskFor) {
    struct Case {
        double value;
        const char* label;
        bool percent;
        bool showLabel;
        const char* expected;
    };
    const Case cases[] = {
        {0.37, "", true, true, "37 %"},
        {0.37, "Copying", true, true, "Copying 37 %"},
        {0.37, "Copying", false, true, "Copying"},
        {0.37, "Copying", true, false, "Copying 37 %"},  // the percentage always brings the label
        {0.37, "Copying", false, false, ""},
        {0.374, "", true, false, "37 %"},
        {0.375, "", true, false, "38 %"},  // rounded half up
        {0.999, "", true, false, "100 %"},
        {1.0, "", true, false, "100 %"},
        {0.29, "", true, false, "29 %"},  // 0.29 × 100 is 28.999...: still 29
        {-1.0, "", true, false, "0 %"},
        {7.0, "", true, false, "100 %"},
        {std::numeric_limits<double>::quiet_NaN(), "", true, false, "0 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + c.label);
        EXPECT_EQ(ProgressText(c.value, c.label, c.percent, c.showLabel), c.expected);
    }
}

TEST(WindowClassNames, EveryClassCarriesTheProgramsNumberInHex) {
    // The number appears in lowercase hex.
    EXPECT_EQ(WindowClassName(IDC_WindowClass::Main, 0x1a2b), "quorinMainWindow.1a2b.class");
    EXPECT_EQ(WindowClassName(IDC_WindowClass::Palt, 0x1a2b), "quorinPaltWindow.1a2b.class");
    EXPECT_EQ(WindowClassName(IDC_WindowClass::ProcessBar, 0x1a2b), "quorinWin32ProcWinGui.1a2b.class");
    EXPECT_EQ(WindowClassName(IDC_WindowClass::Bar, 0x1a2b), "quorinWin32BarWinGui.1a2b.class");
    EXPECT_EQ(WindowClassName(IDC_WindowClass::MenuBuilder, 0xffffffffu), "quorinNativeMenuBuild.ffffffff.class");
    // Different numbers must give different names, so classes registered with different numbers
    // stay apart.
    EXPECT_NE(WindowClassName(IDC_WindowClass::Main, 1), WindowClassName(IDC_WindowClass::Main, 2));
}

TEST(GeometryScale, PixelConstantsFollowTheDpi) {
    // Scaling is value × dpi / 96, so 96 DPI leaves values unchanged and 192 doubles them.
    EXPECT_EQ(ScalePixels(11, 96), 11);
    EXPECT_EQ(ScalePixels(11, 192), 22);
    EXPECT_EQ(ScalePixels(11, 144), 17);  // 16.5 rounds up
    EXPECT_EQ(ScalePixels(75, 120), 94);  // 93.75
    EXPECT_EQ(ScalePixels(-3, 144), -5);  // -4.5 rounds away from 0
}

}  // namespace
}  // namespace vazoz_aro
