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
//   close  posts WM_CLOSE to the window
//   follow for the seconds given (or until the window goes), reads the
//          texts of the window's children and pings it every 20 ms; prints
//          the texts whenever they change, then the number of changes and
//          of pings without an answer. Waits for the window first.
//   press  clicks the visible, enabled button with the text given (as the
//          mouse does: BM_CLICK, posted); exit 1 when there is none. With
//          a number of seconds after the text, it first waits that long at
//          most for the window and its enabled button (to press a button
//          that shows only for a moment, the probe is started before it)
//   type   selects the focused edit field's text and types the text given
//          over it, one character at a time
//   focus  prints class and text of the control with the keyboard focus
//   xid    prints the window's X window (for xdotool's keys under Wine)
//   answer gives a message box its safe answer, as a box without a display
//          gets it: No, else Cancel, else OK; prints its text and the answer
//   probe.exe COMMAND TITLE [ARGUMENT] (press: TITLE LABEL [SECONDS])
// TITLE is a window's exact title, or "class:PREFIX" for the topmost visible
// top-level window whose class begins with PREFIX (a message box is
// "class:#32770"); an empty TITLE names the message box that is open.
// Without a TITLE:
//   windows             prints every visible top-level window: handle,
//                       class, title
//   watch STOP_FILE     prints every visible top-level window that shows,
//                       each once, until STOP_FILE exists (at most 10 min)
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdint>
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

struct ClassSearch {
    std::string prefix;
    HWND found = nullptr;
};

BOOL CALLBACK MatchClass(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<ClassSearch*>(context);
    if (!::IsWindowVisible(window) || ClassOf(window).rfind(search.prefix, 0) != 0) return TRUE;
    search.found = window;
    return FALSE;
}

// EnumWindows walks the top-level windows from the top of the Z order.
HWND FindTop(const std::wstring& title) {
    const std::wstring byClass = L"class:";
    if (title.empty()) return ::FindWindowW(L"#32770", nullptr);
    if (title.rfind(byClass, 0) != 0) return ::FindWindowW(nullptr, title.c_str());
    ClassSearch search{support::win32::Narrow(title.substr(byClass.size()))};
    ::EnumWindows(&MatchClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

BOOL CALLBACK CollectVisible(HWND window, LPARAM context) {
    if (::IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    return TRUE;
}

std::vector<HWND> VisibleTops() {
    std::vector<HWND> tops;
    ::EnumWindows(&CollectVisible, reinterpret_cast<LPARAM>(&tops));
    return tops;
}

void PrintTop(HWND window) {
    std::printf("%p\t%s\t%s\n", static_cast<void*>(window), ClassOf(window).c_str(), Text(window).c_str());
}

int Windows() {
    for (HWND top : VisibleTops()) PrintTop(top);
    return 0;
}

int Watch(const std::wstring& stopFile) {
    std::vector<HWND> seen;
    for (int tenth = 0; tenth < 6000 && ::GetFileAttributesW(stopFile.c_str()) == INVALID_FILE_ATTRIBUTES; ++tenth) {
        for (HWND top : VisibleTops()) {
            if (std::find(seen.begin(), seen.end(), top) != seen.end()) continue;
            seen.push_back(top);
            PrintTop(top);
            std::fflush(stdout);
        }
        ::Sleep(100);
    }
    return 0;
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

HWND ButtonOf(HWND top, const std::string& label) {
    for (HWND child : Children(top)) {
        if (ClassOf(child) == "Button" && Text(child) == label && ::IsWindowVisible(child)) return child;
    }
    return nullptr;
}

// Polls every 10 ms: the button may show and go within a second.
int PressWhenEnabled(const std::wstring& title, const std::string& label, int seconds) {
    for (int step = 0; step < seconds * 100; ++step) {
        const HWND top = FindTop(title);
        const HWND button = top != nullptr ? ButtonOf(top, label) : nullptr;
        if (button != nullptr && ::IsWindowEnabled(button)) {
            ::PostMessageW(button, BM_CLICK, 0, 0);
            return 0;
        }
        ::Sleep(10);
    }
    std::fprintf(stderr, "probe: no enabled button \"%s\" within %d s\n", label.c_str(), seconds);
    return 1;
}

int Press(HWND top, const std::string& label) {
    const HWND button = ButtonOf(top, label);
    if (button == nullptr) {
        std::fprintf(stderr, "probe: no visible button \"%s\"\n", label.c_str());
        return 1;
    }
    if (!::IsWindowEnabled(button)) {
        std::fprintf(stderr, "probe: the button \"%s\" is disabled\n", label.c_str());
        return 1;
    }
    ::PostMessageW(button, BM_CLICK, 0, 0);
    return 0;
}

int Type(HWND top, const std::wstring& text) {
    const HWND field = FocusOf(top);
    if (field == nullptr || ClassOf(field) != "Edit") {
        std::fprintf(stderr, "probe: the focus is on no edit field\n");
        return 1;
    }
    ::PostMessageW(field, EM_SETSEL, 0, -1);
    for (wchar_t c : text) ::PostMessageW(field, WM_CHAR, c, 1);
    // Typing is done when the field has handled every character.
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(field, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    return 0;
}

int Focus(HWND top) {
    const HWND focus = FocusOf(top);
    if (focus == nullptr) return 1;
    std::printf("%s\t%s\n", ClassOf(focus).c_str(), Text(focus).c_str());
    return 0;
}

int Answer(HWND box) {
    for (int id : {IDNO, IDCANCEL, IDOK}) {
        const HWND button = ::GetDlgItem(box, id);
        if (button == nullptr || !::IsWindowVisible(button)) continue;
        const HWND body = ::GetDlgItem(box, 0xFFFF);
        std::printf("%s\t%s\n", body != nullptr ? Text(body).c_str() : "", Text(button).c_str());
        ::PostMessageW(button, BM_CLICK, 0, 0);
        return 0;
    }
    std::fprintf(stderr, "probe: the window has no No, Cancel or OK button\n");
    return 1;
}

// Wine keeps the X window of a top-level window in this property.
int XWindow(HWND top) {
    const auto id = reinterpret_cast<std::uintptr_t>(::GetPropW(top, L"__wine_x11_whole_window"));
    if (id == 0) return 1;
    std::printf("%lu\n", static_cast<unsigned long>(id));
    return 0;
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

// A window that is being destroyed loses its children first. Under Wine on
// Xvfb its thread was seen not to answer for a second at that point, while
// its handle still read as a window: a ping without answer counts only
// while the window is whole.
int Follow(HWND top, const std::wstring& title, int seconds) {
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
        if (milliseconds == kNoAnswer && (FindTop(title) != top || Children(top).size() < children)) break;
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
    std::printf("follow: %d changes, %d pings without answer, longest answer %ld ms%s\n", changes, unanswered, longest,
                ::IsWindow(top) ? "" : ", window gone");
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);  // "\n" line ends for the scripts that read the lines
    if (argc == 2 && argv[1] == std::wstring(L"windows")) return Windows();
    if (argc == 3 && argv[1] == std::wstring(L"watch")) return Watch(argv[2]);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: probe list|check|dpi|wait|ping|press|close|follow|type|focus|xid|answer TITLE [ARGUMENT], probe windows, "
                     "probe watch STOP_FILE\n");
        return 2;
    }
    const std::wstring command = argv[1];
    const std::string argument = argc > 3 ? support::win32::Narrow(argv[3]) : "";
    if (command == L"press" && argc > 4)
        return PressWhenEnabled(argv[2], argument, std::atoi(support::win32::Narrow(argv[4]).c_str()));
    HWND top = FindTop(argv[2]);
    if (command == L"wait") {
        const int seconds = argument.empty() ? 20 : std::atoi(argument.c_str());
        for (int tenth = 0; (top == nullptr || !::IsWindowVisible(top)) && tenth < seconds * 10; ++tenth) {
            ::Sleep(100);
            top = FindTop(argv[2]);
        }
        return top != nullptr && ::IsWindowVisible(top) ? 0 : 1;
    }
    if (command == L"follow") {
        // Waits for the window too, so that a short run is followed from its start.
        const int seconds = argument.empty() ? 10 : std::atoi(argument.c_str());
        for (int step = 0; (top == nullptr || !::IsWindowVisible(top)) && step < seconds * 50; ++step) {
            ::Sleep(20);
            top = FindTop(argv[2]);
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
    if (command == L"close") return ::PostMessageW(top, WM_CLOSE, 0, 0) ? 0 : 1;
    if (command == L"follow") return Follow(top, argv[2], argument.empty() ? 10 : std::atoi(argument.c_str()));
    if (command == L"press") return Press(top, argument);
    if (command == L"type") return Type(top, argc > 3 ? argv[3] : L"");
    if (command == L"focus") return Focus(top);
    if (command == L"xid") return XWindow(top);
    if (command == L"answer") return Answer(top);
    return 2;
}
