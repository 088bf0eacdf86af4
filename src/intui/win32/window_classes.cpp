/*
 * Registers each window class on first request and keeps its name in one process-wide table
 * indexed by the class enum. EnsureWindowClass builds the name from WindowClassName with the
 * process id, so two running copies get different names. A cached name is returned without
 * registering again. When the program exits, the table's destructor unregisters every name it
 * holds.
 */
#include "intui/win32/window_classes.h"

#include "support/win32/wide.h"

namespace intui::win32 {
namespace {

// The classes this process registered; the destructor runs at exit.
class Registrations {
public:
    ~Registrations() {
        for (const std::wstring& name : names_) {
            // Slots that are still empty were never requested or failed to register, so they are
            // skipped.
            if (!name.empty()) ::UnregisterClassW(name.c_str(), ::GetModuleHandleW(nullptr));
        }
    }
    std::wstring& Name(vazoz_aro::IDC_WindowClass windowClass) { return names_[static_cast<int>(windowClass)]; }

private:
    std::wstring names_[vazoz_aro::kWindowClassCount];
};

Registrations& TheRegistrations() {
    static Registrations registrations;
    return registrations;
}

}  // namespace

unsigned ClassNumber() { return static_cast<unsigned>(::GetCurrentProcessId()); }

const std::wstring& EnsureWindowClass(vazoz_aro::IDC_WindowClass windowClass, WNDPROC procedure) {
    std::wstring& registered = TheRegistrations().Name(windowClass);
    if (!registered.empty()) return registered;
    const std::wstring name = support::win32::Wide(vazoz_aro::WindowClassName(windowClass, ClassNumber()));
    WNDCLASSW wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = procedure;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name.c_str();
    // Only a successful registration fills the cached slot, so after a failure the returned
    // reference is empty and the next call tries again.
    if (::RegisterClassW(&wc) != 0) registered = name;
    return registered;
}

}  // namespace intui::win32
