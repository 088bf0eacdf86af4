// The toolkit's Windows half on real windows: a hidden top-level window
// with one gadget of each kind, read back through Windows as a probe would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "intui/win32/button_gadget.h"
#include "intui/win32/check_box_gadget.h"
#include "intui/win32/display_available.h"
#include "intui/win32/image_list.h"
#include "intui/win32/multiline_text_gadget.h"
#include "intui/win32/native_font.h"
#include "intui/win32/path_field.h"
#include "intui/win32/process_bar_gad.h"
#include "intui/win32/text_gadget.h"
#include "intui/win32/theme.h"
#include "intui/win32/top_window.h"
#include "intui/win32/window_classes.h"
#include "support/win32/wide.h"

namespace intui::win32 {
namespace {

// Reads a window's text through Windows into a 512-character buffer, so texts past 511 characters
// come back cut, then converts it with support::win32::Narrow so it compares with the narrow
// strings the gadgets were given.
std::string WindowTextOf(HWND window) {
    wchar_t text[512] = {};
    ::GetWindowTextW(window, text, 512);
    return support::win32::Narrow(text);
}

// The registered class name, used both to compare classes and to tell children apart in trace
// messages.
std::string ClassOf(HWND window) {
    wchar_t name[256] = {};
    ::GetClassNameW(window, name, 256);
    return support::win32::Narrow(name);
}

// GetWindowRect gives screen coordinates; MapWindowPoints with a null source maps both corners,
// the RECT read as two POINTs, into the parent's client coordinates, which start at 0,0 like
// GetClientRect.
RECT ChildRect(HWND child) {
    RECT rect;
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Wine can run without its theme library (WINEDLLOVERRIDES=uxtheme=d): the
// Xvfb run of these tests does so once, and gadgets then draw classically.
bool ThemeLibraryDisabled() {
    // Only the text "uxtheme=d" anywhere in the variable counts as disabled; an unset variable
    // means the library is in use.
    const char* overrides = std::getenv("WINEDLLOVERRIDES");
    return overrides != nullptr && std::strstr(overrides, "uxtheme=d") != nullptr;
}

// With the library disabled, neither Loaded nor Active may hold; otherwise all kThemeFunctionCount
// functions must be found and the module Windows knows as uxtheme.dll must lie under the system
// directory.
TEST(Toolkit, ThemeLibraryIsLoadedFromTheSystemFolderWithAllItsFunctions) {
    const ThemeLibrary& theme = ThemeLibrary::Get();
    if (ThemeLibraryDisabled()) {
        EXPECT_FALSE(theme.Loaded());
        EXPECT_FALSE(theme.Active());
        return;
    }
    EXPECT_TRUE(theme.Loaded());
    EXPECT_EQ(theme.FunctionsFound(), kThemeFunctionCount);
    wchar_t folder[MAX_PATH];
    ::GetSystemDirectoryW(folder, MAX_PATH);
    HMODULE loaded = ::GetModuleHandleW(L"uxtheme.dll");
    ASSERT_NE(loaded, nullptr);
    wchar_t path[MAX_PATH];
    ::GetModuleFileNameW(loaded, path, MAX_PATH);
    // _wcsnicmp over the folder's length compares only a case-insensitive prefix, so a file in a
    // subfolder of the system directory also passes.
    EXPECT_EQ(_wcsnicmp(path, folder, wcslen(folder)), 0) << support::win32::Narrow(path);
}

TEST(Toolkit, WindowClassesAreRegisteredOnceUnderTheProcessNumber) {
    // The name is built from the class kind and the process id in lowercase hex, for example
    // process 0x1a2b gives "quorinPaltWindow.1a2b.class"; a second call for the same kind must
    // return the very same stored string, and GetClassInfoExW confirms the class exists for the
    // executable's module.
    const std::wstring& name = EnsureWindowClass(vazoz_aro::IDC_WindowClass::Palt, &::DefWindowProcW);
    char expected[64];
    std::snprintf(expected, sizeof expected, "quorinPaltWindow.%lx.class", ::GetCurrentProcessId());
    EXPECT_EQ(support::win32::Narrow(name), expected);
    EXPECT_EQ(&EnsureWindowClass(vazoz_aro::IDC_WindowClass::Palt, &::DefWindowProcW), &name);
    WNDCLASSEXW info{sizeof info};
    EXPECT_TRUE(::GetClassInfoExW(::GetModuleHandleW(nullptr), name.c_str(), &info));
}

TEST(Toolkit, PredefinedFontsFollowTheDefaultFontBySizeStep) {
    LOGFONTW base{};
    // GetObjectW returns 0 on failure; this LOGFONT of DEFAULT_GUI_FONT is the base every
    // predefined font is checked against.
    ASSERT_NE(::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof base, &base), 0);
    for (int i = 0; i < vazoz_aro::kPredefinedFontCount; ++i) {
        const auto kind = static_cast<vazoz_aro::IDC_PredefinedFont>(i);
        SCOPED_TRACE(vazoz_aro::PredefinedFontName(kind));
        vazoz_aro::IDC_NativeFont& font = vazoz_aro::PredefinedNativeFont(kind, SystemDpi());
        ASSERT_NE(font.Handle(), nullptr);
        LOGFONTW made{};
        ::GetObjectW(font.Handle(), sizeof made, &made);
        // Height must equal FontHeight of the base height for the font's style, with the system
        // DPI as both DPI arguments; weight is kFontBoldWeight for bold styles and the base weight
        // otherwise.
        EXPECT_EQ(made.lfHeight, vazoz_aro::FontHeight(base.lfHeight, font.Style(), SystemDpi(), SystemDpi()));
        EXPECT_EQ(made.lfWeight, font.Style().bold ? vazoz_aro::kFontBoldWeight : base.lfWeight);
    }
}

TEST(Toolkit, ImageListHolds32By32Icons) {
    ImageList icons;
    ASSERT_NE(icons.Handle(), nullptr);
    int width = 0, height = 0;
    ::ImageList_GetIconSize(icons.Handle(), &width, &height);
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 32);
    HICON icon = ::LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    // Adding the same icon ten times yields consecutive indices 0 to 9, so the list keeps growing
    // past its initial room.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(icons.AddIcon(icon), i);  // past the first 4, the list grows
    EXPECT_EQ(icons.Count(), 10);
    // A null icon is refused with -1.
    EXPECT_EQ(icons.AddIcon(nullptr), -1);
}

// One window with a gadget of each kind.
class Gallery : public testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp skips the test body too, so no test below runs without a window.
        if (!DisplayAvailable()) GTEST_SKIP() << "no display: runs under Xvfb in toolkit_windows";
        intui_layouter::IDC_LayoutParameters column;
        column.spacing = 6;
        // An 11-pixel border on all four sides and 6 pixels between the column's children.
        column.borderLeft = column.borderTop = column.borderRight = column.borderBottom = 11;
        window.Root().SetLayoutParameters(column);
        // The "&" here must show literally (checked through SS_NOPREFIX below), while the check
        // box and Next texts use "&" for their mnemonic.
        path.SetText("C:\\R&D");
        agreement.SetText("first line\nsecond line");
        check.SetText("&Create a desktop shortcut");
        next.SetText("&Next >");
        next.SetTooltip("Goes on to the next page");
        progress.SetStep("Copying");
        // The order of AddChild fixes the order of the child windows and of the tab stops the
        // tests below expect.
        for (vazoz_aro::IDC_GuiInterface* gadget : std::initializer_list<vazoz_aro::IDC_GuiInterface*>{&path, &agreement, &check, &chooser, &progress, &next})
            window.Root().AddChild(*gadget);
        // Each press appends the button's id, 7 from its constructor, so tests can count presses.
        next.SetCallback([this](int id) { pressed.push_back(id); });
        window.SetDefaultButton(&next);
        window.SetCancelHandler([this] { ++cancels; });
        ASSERT_TRUE(window.Create());
        // Set after Create; 0.37 shows as "37 %" in the gallery test and is the starting point of
        // the value-rules test.
        progress.Bar().SetValue(0.37);
    }

    std::vector<HWND> Children() const {
        std::vector<HWND> children;
        // Only direct children of the top window, in Z order: the path field and the progress
        // panel each add two windows, giving eight for six gadgets.
        for (HWND child = ::GetWindow(window.Handle(), GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
            children.push_back(child);
        return children;
    }

    TopWindow window{"Gallery"};
    TextGadget path;
    MultilineTextGadget agreement;
    CheckBoxGadget check;
    PathField chooser{PathChooser::Folder};
    main_ns::T_ProcessBarGad progress;
    ButtonGadget next{7};
    std::vector<int> pressed;
    int cancels = 0;
};

// The bar shows from -0.01 on and hides below; only the step line (text 0)
// takes a text, and a text for any other line still counts as set.
TEST_F(Gallery, TheProgressPanelsValueAndTextRules) {
    // The WS_VISIBLE style bit is read instead of IsWindowVisible, which would also report false
    // because the top window itself is never shown.
    auto barShown = [&] { return (::GetWindowLongW(progress.Bar().Handle(), GWL_STYLE) & WS_VISIBLE) != 0; };
    struct Case {
        double value;
        bool shown;
        const char* text;
    };
    // 0.375 rounds up to "38 %" and 0.374 down to "37 %"; -0.01 still shows the bar at "0 %",
    // while -0.011 hides it and leaves the text "0 %".
    const Case cases[] = {{0.375, true, "38 %"}, {-0.01, true, "0 %"}, {-0.011, false, "0 %"}, {0.374, true, "37 %"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        progress.SetValue(c.value);
        EXPECT_EQ(barShown(), c.shown);
        EXPECT_EQ(WindowTextOf(progress.Bar().Handle()), c.text);
    }
    EXPECT_TRUE(progress.SetText("Other line", 1));
    EXPECT_EQ(WindowTextOf(progress.Step().Handle()), "Copying");
    EXPECT_TRUE(progress.SetText("Copying files", 0));
    EXPECT_EQ(WindowTextOf(progress.Step().Handle()), "Copying files");
}

TEST_F(Gallery, ChildWindowsHaveId999APointerBackAndTheirTexts) {
    const std::vector<HWND> children = Children();
    ASSERT_EQ(children.size(), 8u);  // path field: edit and button; progress panel: text and bar
    for (HWND child : children) {
        SCOPED_TRACE(ClassOf(child) + " \"" + WindowTextOf(child) + "\"");
        // Every child carries kGadgetControlId and maps back through FromHandle to a gadget
        // object.
        EXPECT_EQ(::GetDlgCtrlID(child), kGadgetControlId);
        EXPECT_NE(NativeGadget::FromHandle(child), nullptr);
    }
    EXPECT_EQ(NativeGadget::FromHandle(path.Handle()), &path);
    EXPECT_EQ(WindowTextOf(path.Handle()), "C:\\R&D");
    // SS_NOPREFIX makes the static show "&" instead of underlining the next letter.
    EXPECT_NE(::GetWindowLongW(path.Handle(), GWL_STYLE) & SS_NOPREFIX, 0);
    // The "\n" given to the multi-line gadget reaches the edit control as "\r\n".
    EXPECT_EQ(WindowTextOf(agreement.Handle()), "first line\r\nsecond line");
    EXPECT_EQ(WindowTextOf(progress.Step().Handle()), "Copying");
    EXPECT_EQ(WindowTextOf(progress.Bar().Handle()), "37 %");
    EXPECT_EQ(ClassOf(progress.Bar().Handle()), support::win32::Narrow(EnsureWindowClass(vazoz_aro::IDC_WindowClass::ProcessBar, nullptr)));
    EXPECT_EQ(WindowTextOf(chooser.Button().Handle()), "Browse");
    EXPECT_STREQ(PathChooserName(chooser.Chooser()), "Folder ...");
}

TEST_F(Gallery, TooltipsAreToolsOfTheWindowsTooltipControl) {
    HWND tooltip = nullptr;
    // Among all top-level tooltip windows the one owned by the gallery is kept; with several
    // matches the last one found wins.
    for (HWND popup = ::FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); popup != nullptr;
         popup = ::FindWindowExW(nullptr, popup, TOOLTIPS_CLASSW, nullptr)) {
        if (::GetWindow(popup, GW_OWNER) == window.Handle()) tooltip = popup;
    }
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(::SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);  // the Next button's
    wchar_t text[128] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window.Handle();
    // The tool is looked up by the top window and, as uId, the Next button's handle.
    tool.uId = reinterpret_cast<UINT_PTR>(next.Handle());
    tool.lpszText = text;
    ::SendMessageW(tooltip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(support::win32::Narrow(text), "Goes on to the next page");
}

// Each child must have a positive size, lie inside the client rectangle and intersect no other
// child; IntersectRect reports only a non-empty intersection, so children whose edges touch still
// pass.
TEST_F(Gallery, ChildrenLieInsideTheClientAreaWithoutOverlap) {
    RECT client;
    ::GetClientRect(window.Handle(), &client);
    const std::vector<HWND> children = Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const RECT a = ChildRect(children[i]);
        SCOPED_TRACE(ClassOf(children[i]) + " \"" + WindowTextOf(children[i]) + "\"");
        EXPECT_GT(a.right - a.left, 0);
        EXPECT_GT(a.bottom - a.top, 0);
        EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= client.right && a.bottom <= client.bottom);
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            RECT overlap;
            const RECT b = ChildRect(children[j]);
            EXPECT_FALSE(::IntersectRect(&overlap, &a, &b)) << "overlaps " << ClassOf(children[j]);
        }
    }
}

TEST_F(Gallery, LongTextWrapsIntoLinesOfLimitedWidth) {
    TextGadget longText;
    std::string text = "A long text of many words, ";
    // Doubling five times makes 27 × 32 = 864 characters of short words.
    for (int i = 0; i < 5; ++i) text += text;
    longText.SetText(text + "C:\\" + std::string(200, 'x'));  // a word longer than a line breaks too
    // The gadget joins a window that already exists, so AddChild must create and place it at once
    // for ChildRect to read a real rectangle.
    window.Root().AddChild(longText);
    const RECT rect = ChildRect(longText.Handle());
    TEXTMETRICW metrics{};
    HDC dc = ::GetDC(longText.Handle());
    ::SelectObject(dc, vazoz_aro::PredefinedNativeFont(vazoz_aro::IDC_PredefinedFont::Normal, window.Dpi()).Handle());
    ::GetTextMetricsW(dc, &metrics);
    ::ReleaseDC(longText.Handle(), dc);
    // Lines wrap at most 480 pixels scaled to the window's DPI, and the text then needs at least
    // four lines of the Normal font's height.
    EXPECT_LE(rect.right - rect.left, vazoz_aro::ScalePixels(480, window.Dpi()));
    EXPECT_GE(rect.bottom - rect.top, 4 * metrics.tmHeight);
    // The local gadget must leave the tree before it goes out of scope while the window still
    // holds it.
    window.Root().RemoveChild(longText);
}

// The whole frame, not only the client area, must lie within the work area of the nearest monitor.
TEST_F(Gallery, WindowFitsTheWorkAreaOfItsMonitor) {
    RECT frame;
    ::GetWindowRect(window.Handle(), &frame);
    MONITORINFO monitor{sizeof monitor};
    ::GetMonitorInfoW(::MonitorFromWindow(window.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;
    EXPECT_TRUE(frame.left >= work.left && frame.top >= work.top && frame.right <= work.right && frame.bottom <= work.bottom)
        << "window (" << frame.left << "," << frame.top << ")-(" << frame.right << "," << frame.bottom << ") work area ("
        << work.left << "," << work.top << ")-(" << work.right << "," << work.bottom << ") at " << window.Dpi() << " DPI";
}

// IDOK as Enter presses the default button only while it is both enabled and shown: the disabled
// and the hidden attempts leave one press recorded. IDCANCEL calls the cancel handler once.
TEST_F(Gallery, EnterPressesOnlyAUsableDefaultButtonAndEscapeCancels) {
    ::ShowWindow(window.Handle(), SW_SHOWNA);
    ::SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    EXPECT_EQ(pressed, std::vector<int>{7});
    next.SetEnabled(false);
    ::SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    next.SetEnabled(true);
    next.SetShown(false);
    ::SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    EXPECT_EQ(pressed, std::vector<int>{7});

    ::SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
    EXPECT_EQ(cancels, 1);
    // A click on the button itself comes with its window handle and id 999.
    next.SetShown(true);
    ::SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(kGadgetControlId, BN_CLICKED), reinterpret_cast<LPARAM>(next.Handle()));
    EXPECT_EQ(pressed, (std::vector<int>{7, 7}));
}

TEST_F(Gallery, CheckBoxTogglesAndTabCyclesThroughTheControls) {
    ::SendMessageW(check.Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(check.Checked());
    ::SendMessageW(check.Handle(), BM_CLICK, 0, 0);
    EXPECT_FALSE(check.Checked());

    // Multi-line field, check box, path field, browse button, Next: and round again.
    const HWND expected[] = {agreement.Handle(), check.Handle(), chooser.Field().Handle(), chooser.Button().Handle(), next.Handle()};
    // A null start gives the first tab stop; the static path text and the progress panel take no
    // focus, and after Next the cycle wraps round to the multi-line field.
    HWND at = ::GetNextDlgTabItem(window.Handle(), nullptr, FALSE);
    for (int round = 0; round < 2; ++round) {
        for (HWND control : expected) {
            EXPECT_EQ(at, control) << ClassOf(at) << " \"" << WindowTextOf(at) << "\"";
            at = ::GetNextDlgTabItem(window.Handle(), at, FALSE);
        }
    }
    EXPECT_EQ(::GetNextDlgTabItem(window.Handle(), agreement.Handle(), TRUE), next.Handle());  // Shift+Tab
}

TEST_F(Gallery, ChangedDpiLaysTheWindowOutAgainAtTheNewSize) {
    const int dpi = window.Dpi();
    const RECT before = ChildRect(next.Handle());
    RECT frame;
    ::GetWindowRect(window.Handle(), &frame);
    // The suggested frame keeps the top-left corner and doubles width and height, as Windows would
    // propose for twice the DPI.
    RECT suggested{frame.left, frame.top, frame.left + 2 * (frame.right - frame.left), frame.top + 2 * (frame.bottom - frame.top)};
    ::SendMessageW(window.Handle(), WM_DPICHANGED, MAKEWPARAM(2 * dpi, 2 * dpi), reinterpret_cast<LPARAM>(&suggested));
    // Both words of wParam carry the new DPI, and the window must take it over.
    EXPECT_EQ(window.Dpi(), 2 * dpi);
    const RECT after = ChildRect(next.Handle());
    // Twice the size, within the rounding of the text's extent.
    EXPECT_NEAR(after.right - after.left, 2 * (before.right - before.left), 4);
    EXPECT_NEAR(after.bottom - after.top, 2 * (before.bottom - before.top), 4);
}

}  // namespace
}  // namespace intui::win32
