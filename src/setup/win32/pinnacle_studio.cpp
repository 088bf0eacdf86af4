/*
 * Stops a background studio.exe that has no window, together with its watchu.exe child, but only
 * while umi.exe is also running. One Toolhelp process snapshot is walked once. For each
 * studio.exe, EnumWindows with FindVisibleWindow fills a WindowSearch to decide whether the
 * process owns a visible top-level window, and only windowless ones are kept. Processes are
 * terminated only after the snapshot handle is closed.
 */
#include "run_state/protocol.h"
#include "setup/win32/modes.h"
#include "support/win32/windows_api.h"

#include <tlhelp32.h>  // after the gateway, which brings the types it needs

namespace setup::win32 {
namespace {

bool SameName(const wchar_t* a, const wchar_t* b) { return lstrcmpiW(a, b) == 0; }

struct WindowSearch {
    DWORD processId;
    bool visible;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // Windows with an owner, such as dialogs, are skipped, so only top-level windows count.
    // Returning FALSE ends EnumWindows at the first match.
    if (owner == search->processId && IsWindowVisible(window) && !GetWindow(window, GW_OWNER)) {
        search->visible = true;
        return FALSE;
    }
    return TRUE;
}

bool HasVisibleTopLevelWindow(DWORD processId) {
    WindowSearch search{processId, false};
    EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
    return search.visible;
}

bool Terminate(DWORD processId) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, processId);
    if (!process) return false;
    // A true result means only that the handle opened; the TerminateProcess result is not looked
    // at.
    TerminateProcess(process, 1);
    CloseHandle(process);
    return true;
}

}  // namespace

// Pinnacle Studio leaves a background process (a studio.exe without a
// window, with its watchdog) that holds the plug-in files open.
void StopPinnacleStudioBackground() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return;
    bool umiRuns = false;
    DWORD studio = 0;
    DWORD watchdog = 0;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (SameName(entry.szExeFile, L"umi.exe")) umiRuns = true;
        // If several windowless studio.exe processes are listed, the last one wins. A watchu.exe
        // is matched only when it comes after the chosen studio.exe in snapshot order and names it
        // as its parent.
        if (SameName(entry.szExeFile, L"studio.exe") && !HasVisibleTopLevelWindow(entry.th32ProcessID))
            studio = entry.th32ProcessID;
        if (SameName(entry.szExeFile, L"watchu.exe") && studio != 0 && entry.th32ParentProcessID == studio)
            watchdog = entry.th32ProcessID;
    }
    CloseHandle(snapshot);
    if (!umiRuns || studio == 0) return;
    run_state::LogWarn("", "PinStudio will be terminated\n");
    if (!Terminate(studio)) run_state::LogWarn("", "Cant open Studio process-handle\n");
    if (watchdog != 0) {
        run_state::LogWarn("", "terminate 'watchu.exe'\n");
        Terminate(watchdog);
    }
}

}  // namespace setup::win32
