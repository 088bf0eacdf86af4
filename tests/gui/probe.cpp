// The window tests' probe: finds a top-level window by its title and
//   list   prints it and every child: handle, class, text (UTF-8), visible,
//          enabled, rectangle in its parent's client area, default button,
//          check state, focus; one tab-separated line per window
//   check  prints what breaks layout sanity (a child outside its parent,
//          overlapping visible siblings, a zero size); exit 1 when any
//   dpi    sends WM_DPICHANGED for a new DPI with the window's rectangle
//          scaled to it
//   wait   waits until the window exists (at most the seconds given)
//   ping   sends WM_NULL and waits at most 1 s for the answer; exit 1 when
//          none came
//   press  clicks the button whose text is the argument ("&No")
//   close  posts WM_CLOSE to the window
//   watch  for the seconds given (or until the window goes), reads the
//          texts of the window's children and pings it every 20 ms; prints
//          the texts whenever they change, then the number of changes and
//          of pings without an answer. Waits for the window first.
//   probe.exe COMMAND TITLE [ARGUMENT]
// An empty TITLE names the message box that is open (class #32770), whose
// title is empty.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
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

constexpr long kNoAnswer = -1;
constexpr long kWindowGone = -2;

// The answer time of one WM_NULL in milliseconds; kNoAnswer when none came
// within 1 s, kWindowGone when the window went meanwhile.
long PingMilliseconds(HWND top) {
    const ULONGLONG start = ::GetTickCount64();
    DWORD_PTR ignored = 0;
    if (::SendMessageTimeoutW(top, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &ignored) == 0)
        return ::GetLastError() == ERROR_TIMEOUT ? kNoAnswer : kWindowGone;
    return static_cast<long>(::GetTickCount64() - start);
}

int Ping(HWND top) {
    const long milliseconds = PingMilliseconds(top);
    if (milliseconds == kWindowGone)
        std::printf("ping: the window is gone\n");
    else if (milliseconds == kNoAnswer)
        std::printf("ping: no answer within 1 s\n");
    else
        std::printf("ping: %ld ms\n", milliseconds);
    return milliseconds < 0 ? 1 : 0;
}

// BM_CLICK, as a click of the mouse, on the child whose text is `label`.
int Press(HWND top, const std::string& label) {
    for (HWND child : Children(top)) {
        if (ClassOf(child) != "Button" || Text(child) != label) continue;
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(child, BM_CLICK, 0, 0, SMTO_NORMAL, 2000, &ignored);
        return 0;
    }
    std::fprintf(stderr, "probe: no button \"%s\"\n", label.c_str());
    return 1;
}

// A window that is being destroyed loses its children first. Under Wine on
// Xvfb its thread was seen not to answer for a second at that point, while
// its handle still read as a window: a ping without answer counts only
// while the window is whole.
int Watch(HWND top, int seconds, const std::function<HWND()>& find) {
    const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    const std::size_t children = Children(top).size();
    std::string last;
    int changes = 0;
    int unanswered = 0;
    long longest = 0;
    while (::GetTickCount64() < end && ::IsWindow(top)) {
        // The ping first: while the window is still whole.
        const long milliseconds = PingMilliseconds(top);
        if (milliseconds == kWindowGone) break;
        if (milliseconds == kNoAnswer && (find() != top || Children(top).size() < children)) break;
        if (milliseconds == kNoAnswer) {
            ++unanswered;
            std::printf("ping: no answer within 1 s\n");
        }
        if (milliseconds > longest) longest = milliseconds;
        std::string texts;
        for (HWND child : Children(top)) texts += Text(child) + "\t";
        if (!::IsWindow(top)) break;  // gone while it was read: no texts
        if (texts != last) {
            ++changes;
            last = texts;
            std::printf("texts: %s\n", texts.c_str());
            std::fflush(stdout);
        }
        ::Sleep(20);
    }
    std::printf("watch: %d changes, %d pings without answer, longest answer %ld ms%s\n", changes, unanswered, longest,
                ::IsWindow(top) ? "" : ", window gone");
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);  // "\n" line ends for the scripts that read the lines
    if (argc < 3) {
        std::fprintf(stderr, "usage: probe list|check|dpi|wait|ping|press|close|watch TITLE [ARGUMENT]\n");
        return 2;
    }
    const std::wstring command = argv[1];
    const std::string argument = argc > 3 ? support::win32::Narrow(argv[3]) : "";
    const bool messageBox = argv[2][0] == L'\0';
    auto find = [&] { return messageBox ? ::FindWindowW(L"#32770", nullptr) : ::FindWindowW(nullptr, argv[2]); };
    HWND top = find();
    if (command == L"wait") {
        const int seconds = argument.empty() ? 20 : std::atoi(argument.c_str());
        for (int tenth = 0; (top == nullptr || !::IsWindowVisible(top)) && tenth < seconds * 10; ++tenth) {
            ::Sleep(100);
            top = find();
        }
        return top != nullptr && ::IsWindowVisible(top) ? 0 : 1;
    }
    if (command == L"watch") {
        // Waits for the window too, so that a short run is watched from its start.
        const int seconds = argument.empty() ? 10 : std::atoi(argument.c_str());
        for (int step = 0; (top == nullptr || !::IsWindowVisible(top)) && step < seconds * 50; ++step) {
            ::Sleep(20);
            top = find();
        }
    }
    if (top == nullptr) {
        std::fprintf(stderr, "probe: no window \"%s\"\n", support::win32::Narrow(argv[2]).c_str());
        return 1;
    }
    if (command == L"list") return List(top);
    if (command == L"check") return Check(top);
    if (command == L"dpi") return Dpi(top, std::atoi(argument.c_str()));
    if (command == L"ping") return Ping(top);
    if (command == L"press") return Press(top, argument);
    if (command == L"close") return ::PostMessageW(top, WM_CLOSE, 0, 0) ? 0 : 1;
    if (command == L"watch") return Watch(top, argument.empty() ? 10 : std::atoi(argument.c_str()), find);
    return 2;
}
