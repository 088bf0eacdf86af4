// The window tests' probe: finds a top-level window by its title and
//   list   prints it and every child: handle, class, text (UTF-8), visible,
//          enabled, rectangle in its parent's client area, default button,
//          check state, focus; one tab-separated line per window
//   check  prints what breaks layout sanity (a child outside its parent,
//          overlapping visible siblings, a zero size); exit 1 when any
//   dpi    sends WM_DPICHANGED for a new DPI with the window's rectangle
//          scaled to it
//   wait   waits until the window exists (at most the seconds given)
//   probe.exe COMMAND TITLE [ARGUMENT]
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace {

// WM_GETTEXT, because GetWindowText does not read the controls of another
// process (an edit field's text would come back empty).
std::string Text(HWND window) {
    DWORD_PTR length = 0;
    ::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 2000,
                          &copied);
    text.resize(static_cast<std::size_t>(copied));
    std::string utf8 = support::win32::Narrow(text);
    for (char& c : utf8) {
        if (c == '\t' || c == '\r' || c == '\n') c = c == '\n' ? '|' : ' ';
    }
    return utf8;
}

std::string ClassOf(HWND window) {
    wchar_t name[256] = {};
    ::GetClassNameW(window, name, 256);
    return support::win32::Narrow(name);
}

RECT RectInParent(HWND window) {
    RECT rect;
    ::GetWindowRect(window, &rect);
    if (HWND parent = ::GetParent(window)) ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

HWND FocusOf(HWND top) {
    GUITHREADINFO info{sizeof info};
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(top, nullptr), &info);
    return info.hwndFocus;
}

std::vector<HWND> Children(HWND top) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(top, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

void PrintLine(HWND window, HWND focus) {
    const RECT r = RectInParent(window);
    const LONG style = ::GetWindowLongW(window, GWL_STYLE);
    const bool button = ClassOf(window) == "Button";
    const LONG kind = style & BS_TYPEMASK;
    const bool isDefault = button && kind == BS_DEFPUSHBUTTON;
    const bool checkBox = button && (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX);
    std::printf("%p\t%s\t%s\tvisible=%d\tenabled=%d\trect=%ld,%ld,%ld,%ld\tdefault=%d\tcheck=%s\tfocus=%d\n",
                static_cast<void*>(window), ClassOf(window).c_str(), Text(window).c_str(),
                ::IsWindowVisible(window) ? 1 : 0, ::IsWindowEnabled(window) ? 1 : 0, r.left, r.top, r.right, r.bottom,
                isDefault ? 1 : 0,
                checkBox ? (::SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0") : "-",
                window == focus ? 1 : 0);
}

int List(HWND top) {
    const HWND focus = FocusOf(top);
    PrintLine(top, focus);
    for (HWND child : Children(top)) PrintLine(child, focus);
    return 0;
}

int Check(HWND top) {
    RECT client;
    ::GetClientRect(top, &client);
    int problems = 0;
    auto problem = [&](HWND window, const char* what) {
        std::printf("%s \"%s\": %s\n", ClassOf(window).c_str(), Text(window).c_str(), what);
        ++problems;
    };
    std::vector<HWND> shown;
    for (HWND child : Children(top)) {
        if (::IsWindowVisible(child)) shown.push_back(child);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const RECT a = RectInParent(shown[i]);
        if (a.right <= a.left || a.bottom <= a.top) problem(shown[i], "zero size");
        if (a.left < 0 || a.top < 0 || a.right > client.right || a.bottom > client.bottom) problem(shown[i], "outside its parent");
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            RECT overlap;
            const RECT b = RectInParent(shown[j]);
            if (::IntersectRect(&overlap, &a, &b)) problem(shown[i], ("overlaps " + ClassOf(shown[j]) + " \"" + Text(shown[j]) + "\"").c_str());
        }
    }
    std::printf("check: %d problem(s) in %zu visible children\n", problems, shown.size());
    return problems == 0 ? 0 : 1;
}

// The window is taken to be at the system's DPI, as it is until a change.
int Dpi(HWND top, int dpi) {
    RECT frame;
    ::GetWindowRect(top, &frame);
    HDC screen = ::GetDC(nullptr);
    const int old = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    RECT suggested{frame.left, frame.top, frame.left + MulDiv(frame.right - frame.left, dpi, old),
                   frame.top + MulDiv(frame.bottom - frame.top, dpi, old)};
    ::SendMessageW(top, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);  // "\n" line ends for the scripts that read the lines
    if (argc < 3) {
        std::fprintf(stderr, "usage: probe list|check|dpi|wait TITLE [ARGUMENT]\n");
        return 2;
    }
    const std::wstring command = argv[1];
    const std::string argument = argc > 3 ? support::win32::Narrow(argv[3]) : "";
    HWND top = ::FindWindowW(nullptr, argv[2]);
    if (command == L"wait") {
        const int seconds = argument.empty() ? 20 : std::atoi(argument.c_str());
        for (int tenth = 0; (top == nullptr || !::IsWindowVisible(top)) && tenth < seconds * 10; ++tenth) {
            ::Sleep(100);
            top = ::FindWindowW(nullptr, argv[2]);
        }
        return top != nullptr && ::IsWindowVisible(top) ? 0 : 1;
    }
    if (top == nullptr) {
        std::fprintf(stderr, "probe: no window \"%s\"\n", support::win32::Narrow(argv[2]).c_str());
        return 1;
    }
    if (command == L"list") return List(top);
    if (command == L"check") return Check(top);
    if (command == L"dpi") return Dpi(top, std::atoi(argument.c_str()));
    return 2;
}
