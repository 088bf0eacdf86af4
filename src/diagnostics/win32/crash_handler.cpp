/*
 * Gathers a fatal error's facts from Windows and drives the report. reportFatalError moves a stack
 * overflow onto a helper thread. Report counts the reports, walks every thread's stack into the
 * walker, reads the dump mode from the registry and builds the message. A first report writes its
 * dump before the message box without asking; later ones write only after OK and may ask for a
 * path. In unattended mode no box appears, and after OK a settled dump may open the
 * protocol-finder page or the dump folder.
 */
#include "diagnostics/win32/crash_handler.h"

#include <array>

#include "diagnostics/crash_report.h"
#include "diagnostics/win32/file_version.h"
#include "run_state/variables.h"
#include "support/format.h"
#include "support/path_text.h"
#include "support/win32/file_dialogs.h"
#include "support/win32/files.h"
#include "support/win32/handles.h"
#include "support/win32/system_library.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

// After the gateway, which brings the types they need.
#include <dbghelp.h>
#include <shellapi.h>
#include <shlobj.h>
#include <tlhelp32.h>

namespace diagnostics::win32 {
namespace {

using support::win32::Narrow;
using support::win32::Wide;

constexpr wchar_t kMakerKey[] = L"Software\\Quorin";
constexpr wchar_t kFatalTitle[] = L"Quorin - Fatal Error (FrwVersion=42)";
constexpr wchar_t kSaveDumpTitle[] = L"Save Crash Dump File ...";
constexpr wchar_t kProtocolFinderAddress[] = L"https://www.quorin.example/support/protocol-finder";

// This counter is shared by every report of the process, from any thread, and alone decides First,
// Later or None.
FatalReportCounter gReports;
bool gUnattended = false;

// The thread whose exception is reported: the current one, or the thread
// that overflowed its stack while a helper thread writes the report.
struct CrashThread {
    DWORD id;
    HANDLE handle;
};

std::optional<std::uint32_t> DumpModeUnder(HKEY root, REGSAM access) {
    support::win32::RegistryKey key;
    // A key that is missing or cannot be opened counts as no value, so the caller tries the next
    // root.
    if (::RegOpenKeyExW(root, kMakerKey, 0, access, key.Receive()) != ERROR_SUCCESS) return std::nullopt;
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    if (::RegQueryValueExW(key.Get(), L"DumpMode", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value) {
        return std::nullopt;
    }
    return value;
}

LocalTime LocalTimeNow() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

// The user's crash-report folder, made when missing.
std::string CrashFolder() {
    // The buffer is zero-filled. If the call fails the folder is empty, and the dump path then
    // begins with the separator.
    std::array<wchar_t, MAX_PATH> appData{};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                                  appData.data()))) {
        return {};
    }
    const std::string folder = Narrow(appData.data()) + "\\Quorin\\CrashReport";
    support::files::MakeDirectoryWithParents(folder);
    return folder;
}

bool AskForDumpPath(std::string& path) {
    std::array<wchar_t, MAX_PATH> file{};
    const std::wstring proposed = Wide(path);
    // At most MAX_PATH-1 characters are copied, so the zeroed last slot keeps the proposal
    // terminated; a longer proposal is cut.
    proposed.copy(file.data(), std::min(proposed.size(), file.size() - 1));
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrTitle = kSaveDumpTitle;
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT;
    // Cancel or a failing dialog leaves path unchanged and refuses the dump.
    if (!support::win32::ShowSaveFileDialog(dialog)) return false;
    path = Narrow(file.data());
    return true;
}

void WriteDump(const std::string& path, EXCEPTION_POINTERS* exception) {
    // The debug-help library is loaded at run time. If it or its writer is missing, or the file
    // cannot be created, no dump is written and nothing is reported.
    const support::win32::ModuleHandle library = support::win32::LoadSystemLibrary("DBGHELP.DLL");
    if (!library) return;
    decltype(&::MiniDumpWriteDump) writeDump = nullptr;
    if (!support::win32::ResolveFunction(library.Get(), "MiniDumpWriteDump", writeDump)) return;
    const support::win32::FileHandle file(
        ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return;
    // Without exception pointers, the dump holds the process alone, with no exception stream.
    MINIDUMP_EXCEPTION_INFORMATION information{::GetCurrentThreadId(), exception, FALSE};
    writeDump(::GetCurrentProcess(), ::GetCurrentProcessId(), file.Get(), MiniDumpNormal,
              exception ? &information : nullptr, nullptr, nullptr);
}

// Each thread is stopped only to take its context: the walk allocates, and
// a stopped thread may hold the heap's lock.
void WalkOtherThreads(StackWalkerSession& walker, DWORD crashThread) {
    const support::win32::FileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    if (!snapshot) return;
    const DWORD process = ::GetCurrentProcessId();
    const DWORD self = ::GetCurrentThreadId();
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Thread32First(snapshot.Get(), &entry); more; more = ::Thread32Next(snapshot.Get(), &entry)) {
        const DWORD id = entry.th32ThreadID;
        // The own thread is skipped because it cannot stop itself, and the crashed thread is
        // skipped because it was already walked from its exception context.
        if (entry.th32OwnerProcessID != process || id == self || id == crashThread) continue;
        const support::win32::FileHandle thread(
            ::OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT | THREAD_QUERY_INFORMATION, FALSE, id));
        // OpenThread answers a failure with a null handle, not INVALID_HANDLE_VALUE.
        if (!thread || thread.Get() == nullptr) continue;
        walker.output(support::Format("\n\n### Thread 0x%x: ###\n", id));
        // The header is written before the suspend, so a thread that cannot be stopped, or whose
        // context cannot be read, shows only its header.
        if (::SuspendThread(thread.Get()) == static_cast<DWORD>(-1)) continue;
        CONTEXT context{};
        context.ContextFlags = CONTEXT_FULL;
        const bool taken = ::GetThreadContext(thread.Get(), &context);
        ::ResumeThread(thread.Get());
        if (taken) walker.ShowCallstack(thread.Get(), &context);
    }
}

void WalkAllStacks(StackWalkerSession& walker, EXCEPTION_POINTERS* exception, std::string_view text,
                   const CrashThread& crash) {
    const EXCEPTION_RECORD* record = exception ? exception->ExceptionRecord : nullptr;
    if (record) {
        // The first two exception parameters are passed only when present, otherwise 0, so
        // ExceptionHeader never reads past the record's count.
        walker.output(ExceptionHeader(record->ExceptionCode, record->NumberParameters,
                                      record->NumberParameters > 0 ? record->ExceptionInformation[0] : 0,
                                      record->NumberParameters > 1 ? record->ExceptionInformation[1] : 0));
        if (!text.empty()) walker.output(support::Format("\n%s\n", text));
    }
    walker.output(support::Format("### Crash-Thread 0x%x: ###\n", crash.id));
    // Without exception pointers, the walker gets no context for the crashed thread.
    walker.ShowCallstack(crash.handle, exception ? exception->ContextRecord : nullptr);
    WalkOtherThreads(walker, crash.id);
    walker.output("---\n\n");
}

void OpenAfterReport(std::uint32_t dumpMode, const std::string& dumpPath) {
    switch (AfterReportOf(dumpMode)) {
        case AfterReport::OpenProtocolFinder:
            ::ShellExecuteW(nullptr, L"open", kProtocolFinderAddress, nullptr, nullptr, SW_SHOWNORMAL);
            break;
        case AfterReport::OpenDumpFolder:
            if (!dumpPath.empty()) {
                // The folder is the written dump's directory part; without a dump nothing opens.
                const std::string folder(support::path::PathPart(dumpPath));
                ::ShellExecuteW(nullptr, L"open", Wide(folder).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
            }
            break;
        case AfterReport::Nothing:
            break;
    }
}

}  // namespace

std::uint32_t ReadDumpMode() {
    // The user's value wins, then the machine's in the native view, then in the 32-bit view. A
    // found mode of 0 also ends the search.
    if (auto mode = DumpModeUnder(HKEY_CURRENT_USER, KEY_READ)) return *mode;
    if (auto mode = DumpModeUnder(HKEY_LOCAL_MACHINE, KEY_READ)) return *mode;
    if (auto mode = DumpModeUnder(HKEY_LOCAL_MACHINE, KEY_READ | KEY_WOW64_32KEY)) return *mode;
    return kDefaultDumpMode;
}

void walkStacks(StackWalkerSession& walker, EXCEPTION_POINTERS* exception, std::string_view text) {
    // The current thread's pseudo-handle serves here, because the walk runs on that same thread.
    WalkAllStacks(walker, exception, text, {::GetCurrentThreadId(), ::GetCurrentThread()});
}

void SetFatalReportsUnattended(bool unattended) { gUnattended = unattended; }

bool writeCrashDump(StackWalkerSession& walker, EXCEPTION_POINTERS* exception, bool ask, std::uint32_t dumpMode,
                    std::string& dumpPath) {
    dumpPath.clear();
    const std::string program = ProgramPath();
    const std::optional<std::string> proposed =
        CrashDumpPath(CrashFolder(), program, FileVersionOf(program), LocalTimeNow());
    // Without asking, a dump the mode would ask for is written; a mode that
    // never wants one is kept even then.
    DumpWrite write = DumpWriteOf(dumpMode);
    // For example, mode 0x301 asks, so a first report with ask false writes at once to the
    // proposed path, while mode 0x300 still writes nothing.
    if (!ask && write == DumpWrite::Ask) write = DumpWrite::Always;
    if (write == DumpWrite::Never) return true;
    // No proposal means the path was too long; this counts as unsettled, so nothing opens
    // afterwards.
    if (!proposed) return false;
    std::string path = *proposed;
    if (write == DumpWrite::Ask && !AskForDumpPath(path)) return false;
    walker.output(support::Format("Write Dump-File: %s\n\n", path));
    WriteDump(path, exception);
    dumpPath = path;
    return true;
}

namespace {

bool Report(EXCEPTION_POINTERS* exception, std::string_view text, const CrashThread& crash) {
    // After nine reports nothing more is walked or shown.
    const FatalReportCounter::Report report = gReports.Next();
    if (report == FatalReportCounter::Report::None) return false;
    StackWalkerSession walker;
    // The mode is read for each report, so a changed registry value shows in the next one.
    const std::uint32_t dumpMode = ReadDumpMode();
    WalkAllStacks(walker, exception, text, crash);

    const std::string program = ProgramPath();
    const std::optional<std::uint32_t> code =
        exception && exception->ExceptionRecord
            ? std::optional<std::uint32_t>(exception->ExceptionRecord->ExceptionCode)
            : std::nullopt;
    const std::string message = FatalMessage(program, FileVersionOf(program), code, text,
                                             run_state::ExpandVariable(run_state::kVarSupportMail));
    std::string dumpPath;
    bool settled = false;
    if (report == FatalReportCounter::Report::First) {
        // Only the first report writes its dump before the box, without asking, and settled then
        // lets OK open the folder or page.
        settled = writeCrashDump(walker, exception, false, dumpMode, dumpPath);
    }
    // Nobody answers an unattended run: the report stands in the protocol and the dump.
    if (gUnattended) return true;
    const int answer =
        ::MessageBoxW(nullptr, Wide(message).c_str(), kFatalTitle, MB_OKCANCEL | MB_ICONSTOP | MB_SYSTEMMODAL);
    if (answer == IDOK) {
        // A later report writes its dump only after OK, asking for the path when the mode says so.
        if (report == FatalReportCounter::Report::Later) {
            settled = writeCrashDump(walker, exception, true, dumpMode, dumpPath);
        }
        if (settled) OpenAfterReport(dumpMode, dumpPath);
    }
    return true;
}

struct ReportRequest {
    // The request lives on the waiting thread's stack, so its pointers and text view stay valid
    // while that thread blocks until the helper ends.
    EXCEPTION_POINTERS* exception;
    std::string_view text;
    CrashThread crash;
    bool result = false;
};

DWORD WINAPI ReportOnHelperThread(void* parameter) {
    auto* request = static_cast<ReportRequest*>(parameter);
    request->result = Report(request->exception, request->text, request->crash);
    return 0;
}

}  // namespace

bool reportFatalError(EXCEPTION_POINTERS* exception, std::string_view text) {
    // Only a stack overflow with a record goes to the helper; null pointers and all other codes
    // report on this thread.
    const bool overflow = exception && exception->ExceptionRecord &&
                          exception->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW;
    if (!overflow) return Report(exception, text, {::GetCurrentThreadId(), ::GetCurrentThread()});
    // The overflowed stack has no room for the report: a helper thread with
    // a stack of its own writes it while this thread waits.
    support::win32::FileHandle self;
    ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(), self.Receive(), 0, FALSE,
                      DUPLICATE_SAME_ACCESS);
    // GetCurrentThread gives a pseudo-handle that means whichever thread uses it, so the helper
    // gets a duplicated real handle to walk this thread.
    ReportRequest request{exception, text, {::GetCurrentThreadId(), self.Get()}};
    const support::win32::FileHandle helper(
        ::CreateThread(nullptr, 1 << 20, ReportOnHelperThread, &request, 0, nullptr));
    // If the helper cannot start, no report is made and the counter is not touched.
    if (!helper.Get()) return false;
    ::WaitForSingleObject(helper.Get(), INFINITE);
    return request.result;
}

}  // namespace diagnostics::win32
