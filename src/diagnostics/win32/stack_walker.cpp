/*
 * Walks the call stacks of this process through dbghelp.dll functions resolved at run time and
 * turns each step into report text through virtual callbacks. The first ShowCallstack call goes
 * through Ready, which loads the library from the system folder, resolves its functions,
 * initializes symbols with a search path built from the program's and the Windows folders, and
 * registers the modules a toolhelp snapshot lists. Later calls reuse that outcome, success or
 * failure. Each frame's address, function, source line and module are looked up and handed to
 * onCallstackEntry, and failed lookups go to onDebugLibraryError. All text ends at output.
 */
#include "diagnostics/win32/stack_walker.h"

#include <array>
#include <vector>

#include "diagnostics/crash_report.h"
#include "diagnostics/win32/file_version.h"
#include "support/format.h"
#include "support/path_text.h"
#include "support/win32/ansi_code_page.h"
#include "support/win32/handles.h"
#include "support/win32/system_library.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

// After the gateway, which brings the types they need.
#include <dbghelp.h>
#include <tlhelp32.h>

namespace diagnostics::win32 {
namespace {

// Shared by every session in the process; while it is null, output writes to the debugger through
// OutputDebugStringW.
CrashOutputHook gOutputHook = nullptr;

// Cap on the search path in characters: SymbolSearchPath cuts to it, and Ready's read-back buffer
// holds it plus a terminator.
constexpr std::size_t kMaxSearchPath = 4095;
// Room for one symbol name, used both for the tail behind IMAGEHLP_SYMBOL64 and for the
// undecorated-name buffer.
constexpr std::size_t kMaxNameLength = 1024;
// Every loop pass counts, including passes that skip a frame with a zero address.
constexpr int kMaxFrames = 1024;  // a corrupt stack must not keep the walk going for ever

// Empty when the call fails (it returns 0) or when the folder would not fit, since
// GetWindowsDirectoryW then returns the size it needs, which is at least the buffer size.
std::string WindowsDirectory() {
    std::array<wchar_t, MAX_PATH + 1> buffer{};
    const UINT length = ::GetWindowsDirectoryW(buffer.data(), static_cast<UINT>(buffer.size()));
    return length > 0 && length < buffer.size() ? support::win32::Narrow({buffer.data(), length}) : std::string();
}

// The length is passed in as the buffer size; on any failure the name is empty, and on success the
// text is read up to the terminator GetUserNameW writes.
std::string UserName() {
    std::array<wchar_t, 257> buffer{};
    DWORD length = static_cast<DWORD>(buffer.size());
    return ::GetUserNameW(buffer.data(), &length) ? support::win32::Narrow(buffer.data()) : std::string();
}

}  // namespace

// Takes effect for all sessions at once, including one that is already walking.
void SetCrashOutputHook(CrashOutputHook hook) { gOutputHook = hook; }

// The debug-help functions the walk needs, all resolved or none.
struct StackWalkerSession::DebugHelp {
    support::win32::ModuleHandle library;
    decltype(&::SymInitialize) SymInitialize = nullptr;
    decltype(&::SymCleanup) SymCleanup = nullptr;
    decltype(&::StackWalk64) StackWalk64 = nullptr;
    decltype(&::SymGetOptions) SymGetOptions = nullptr;
    decltype(&::SymSetOptions) SymSetOptions = nullptr;
    decltype(&::SymFunctionTableAccess64) SymFunctionTableAccess64 = nullptr;
    decltype(&::SymGetLineFromAddr64) SymGetLineFromAddr64 = nullptr;
    decltype(&::SymGetModuleBase64) SymGetModuleBase64 = nullptr;
    decltype(&::SymGetModuleInfo64) SymGetModuleInfo64 = nullptr;
    decltype(&::SymGetSymFromAddr64) SymGetSymFromAddr64 = nullptr;
    decltype(&::UnDecorateSymbolName) UnDecorateSymbolName = nullptr;
    decltype(&::SymLoadModule64) SymLoadModule64 = nullptr;
    decltype(&::SymGetSearchPath) SymGetSearchPath = nullptr;  // optional
    // Set only after SymInitialize succeeded, so the destructor calls SymCleanup only for an
    // initialized session.
    bool initialized = false;
    // Copied from the session's process handle by Ready and passed to SymCleanup on destruction.
    HANDLE process = nullptr;

    // The library member is declared first and so is released after this body, which keeps
    // SymCleanup callable here.
    ~DebugHelp() {
        if (initialized) SymCleanup(process);
    }

    // Looks the name up in the loaded library through ResolveFunction, which fills the pointer of
    // the type the member was declared with.
    template <typename F>
    bool Resolve(F& function, const char* name) {
        return support::win32::ResolveFunction(library.Get(), name, function);
    }

    // The optional SymGetSearchPath is resolved alone and its result is dropped; the required ones
    // are chained with &&, so the first missing one stops the chain and Ready gives up.
    bool ResolveAll() {
        Resolve(SymGetSearchPath, "SymGetSearchPath");
        return Resolve(SymInitialize, "SymInitialize") && Resolve(SymCleanup, "SymCleanup") &&
               Resolve(StackWalk64, "StackWalk64") && Resolve(SymGetOptions, "SymGetOptions") &&
               Resolve(SymSetOptions, "SymSetOptions") &&
               Resolve(SymFunctionTableAccess64, "SymFunctionTableAccess64") &&
               Resolve(SymGetLineFromAddr64, "SymGetLineFromAddr64") &&
               Resolve(SymGetModuleBase64, "SymGetModuleBase64") && Resolve(SymGetModuleInfo64, "SymGetModuleInfo64") &&
               Resolve(SymGetSymFromAddr64, "SymGetSymFromAddr64") &&
               Resolve(UnDecorateSymbolName, "UnDecorateSymbolName") && Resolve(SymLoadModule64, "SymLoadModule64");
    }
};

// GetCurrentProcess gives the current-process pseudo-handle, which is never closed.
StackWalkerSession::StackWalkerSession(std::string searchPath)
    : searchPath_(std::move(searchPath)), process_(::GetCurrentProcess()) {}

// Defaulted here, where DebugHelp is a complete type, because unique_ptr needs the full type to
// delete it.
StackWalkerSession::~StackWalkerSession() = default;

// The text is converted to UTF-16 for OutputDebugStringW; a subclass that overrides output
// replaces both routes.
void StackWalkerSession::output(std::string_view text) {
    if (gOutputHook) {
        gOutputHook(text);
    } else {
        ::OutputDebugStringW(support::win32::Wide(text).c_str());
    }
}

void StackWalkerSession::onSymbolInit(const std::string& searchPath, std::uint32_t symOptions,
                                      const std::string& userName) {
    output(support::Format("SymInit: Symbol-SearchPath: '%s', symOptions: %d, UserName: '%s'\n", searchPath, symOptions,
                           userName));
    // Sized as the extended structure so that the call also fills the suite mask and product type
    // printed below.
    OSVERSIONINFOEXW version{};
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version));
#pragma GCC diagnostic pop
    output(support::Format("OS-Version: %d.%d.%d (%s) 0x%x-0x%x\n", version.dwMajorVersion, version.dwMinorVersion,
                           version.dwBuildNumber, support::win32::Narrow(version.szCSDVersion), version.wSuiteMask,
                           version.wProductType));
}

void StackWalkerSession::onLoadModule(const std::string& image, const std::string& module, std::uint64_t base,
                                      std::uint32_t size, std::uint32_t result, const char* symbolType,
                                      const std::string& pdbName, std::uint64_t fileVersion) {
    // Cast so that %p prints the base as a pointer-sized value.
    const auto address = static_cast<std::uintptr_t>(base);
    // Zero means no version was read, and the line then has no version field; otherwise the four
    // 16-bit parts are unpacked highest first, so 0x0001000200030004 prints 1.2.3.4.
    if (fileVersion == 0) {
        output(support::Format("%s:%s (%p), size: %d (result: %d), SymType: '%s', PDB: '%s'\n", image, module, address,
                               size, result, symbolType, pdbName));
        return;
    }
    output(support::Format("%s:%s (%p), size: %d (result: %d), SymType: '%s', PDB: '%s', fileVersion: %d.%d.%d.%d\n",
                           image, module, address, size, result, symbolType, pdbName, (fileVersion >> 48) & 0xFFFF,
                           (fileVersion >> 32) & 0xFFFF, (fileVersion >> 16) & 0xFFFF, fileVersion & 0xFFFF));
}

// Empty fields get placeholder texts. With no line number the line shows address, module, file and
// function; with one, it shows file (line): function, and the module is left out.
void StackWalkerSession::onCallstackEntry(const CallstackEntry& entry) {
    const std::string function = entry.functionName.empty() ? "(function-name not available)" : entry.functionName;
    const std::string file = entry.fileName.empty() ? "(filename not available)" : entry.fileName;
    if (entry.lineNumber == 0) {
        const std::string module = entry.moduleName.empty() ? "(module-name not available)" : entry.moduleName;
        output(
            support::Format("%p (%s): %s: %s\n", static_cast<std::uintptr_t>(entry.address), module, file, function));
    } else {
        output(support::Format("%s (%d): %s\n", file, entry.lineNumber, function));
    }
}

// The address is 0 when the error belongs to no frame, as during setup in Ready.
void StackWalkerSession::onDebugLibraryError(const char* function, std::uint32_t error, std::uint64_t address) {
    output(support::Format("ERROR: %s, GetLastError: %d (Address: %p)\n", function, error,
                           static_cast<std::uintptr_t>(address)));
}

// The program's and the system's folders, asked from Windows; never "." or
// the current folder (symbol files from a download folder would be parsed),
// nor what the environment names (it may name a symbol server, and a
// crashing installer goes online for no one).
std::string StackWalkerSession::SymbolSearchPath() const {
    // Each non-empty part is followed by ';' and empty parts are skipped, so no ";;" appears;
    // "C:\App" plus "C:\Windows" gives "C:\App;C:\Windows;".
    std::string path;
    auto add = [&path](const std::string& part) {
        if (!part.empty()) path += part + ";";
    };
    add(searchPath_);
    add(std::string(support::path::PathPart(ProgramPath())));
    add(WindowsDirectory());
    add(support::win32::SystemDirectory());
    // Keeps the path within the size that Ready's read-back buffer can hold.
    if (path.size() > kMaxSearchPath) path.resize(kMaxSearchPath);
    return path;
}

bool StackWalkerSession::Ready() {
    // tried_ is set before any step can fail, so setup runs only once: after a failure every later
    // call returns false at once, and debugHelp_ stays null.
    if (tried_) return debugHelp_ != nullptr;
    tried_ = true;
    // Built in a local, so that on failure it is destroyed with SymCleanup only if initialized,
    // and debugHelp_ stays null.
    auto help = std::make_unique<DebugHelp>();
    help->process = process_;
    // Only the system's own library: a debug-help library elsewhere (a
    // "Debugging Tools" folder, a ".local" redirection) is not trusted.
    help->library = support::win32::LoadSystemLibrary("dbghelp.dll");
    if (!help->library || !help->ResolveAll()) {
        onDebugLibraryError("Error while initializing dbghelp.dll", ::GetLastError(), 0);
        return false;
    }
    const std::string searchPath = SymbolSearchPath();
    // The ANSI entry point takes code-page text, so the UTF-8 path is converted. FALSE keeps
    // SymInitialize from loading the process's modules; LoadModules does that below.
    if (!help->SymInitialize(process_, support::win32::Utf8ToAnsi(searchPath).c_str(), FALSE)) {
        onDebugLibraryError("SymInitialize", ::GetLastError(), 0);
        return false;
    }
    // From here on the destructor cleans up, even though later steps do not fail the setup.
    help->initialized = true;
    // SymSetOptions returns the options now in effect, and these are reported. Line loading makes
    // the file and line lookups possible, and failing critical errors keeps the system's error
    // dialogs away.
    const DWORD symOptions =
        help->SymSetOptions(help->SymGetOptions() | SYMOPT_LOAD_LINES | SYMOPT_FAIL_CRITICAL_ERRORS);
    debugHelp_ = std::move(help);
    // Reports the path dbghelp says it uses when that can be read, otherwise the path that was
    // passed in.
    std::string reported = searchPath;
    if (debugHelp_->SymGetSearchPath) {
        std::array<char, kMaxSearchPath + 1> buffer{};
        if (debugHelp_->SymGetSearchPath(process_, buffer.data(), static_cast<DWORD>(buffer.size()))) {
            reported = support::win32::AnsiToUtf8(buffer.data());
        }
    }
    onSymbolInit(reported, symOptions, UserName());
    // Modules are registered before any walk, so that their addresses resolve to symbols.
    LoadModules();
    return true;
}

void StackWalkerSession::LoadModules() {
    support::win32::FileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, ::GetCurrentProcessId()));
    // Without a snapshot no module is registered, yet the session still counts as ready.
    if (!snapshot) return;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    // dwSize must be set before Module32FirstW; the loop ends when Module32NextW returns FALSE.
    for (BOOL more = ::Module32FirstW(snapshot.Get(), &module); more; more = ::Module32NextW(snapshot.Get(), &module)) {
        const std::string image = support::win32::Narrow(module.szExePath);
        const std::string name = support::win32::Narrow(module.szModule);
        const auto base = reinterpret_cast<std::uintptr_t>(module.modBaseAddr);
        // Kept in non-const strings because SymLoadModule64 takes non-const character pointers.
        std::string imageAnsi = support::win32::Utf8ToAnsi(image);
        std::string nameAnsi = support::win32::Utf8ToAnsi(name);
        const DWORD64 loaded =
            debugHelp_->SymLoadModule64(process_, nullptr, imageAnsi.data(), nameAnsi.data(), base, module.modBaseSize);
        const DWORD result = loaded ? ERROR_SUCCESS : ::GetLastError();
        IMAGEHLP_MODULE64 info{};
        info.SizeOfStruct = sizeof info;
        // Fallbacks, used when the module information cannot be read.
        const char* symbolType = "-unknown-";
        std::string pdbName;
        if (debugHelp_->SymGetModuleInfo64(process_, base, &info)) {
            symbolType = SymbolTypeName(info.SymType);
            pdbName = support::win32::AnsiToUtf8(info.LoadedImageName);
        }
        const FileVersion v = FileVersionOf(image);
        const std::uint64_t version =
            (std::uint64_t{v[0]} << 48) | (std::uint64_t{v[1]} << 32) | (std::uint64_t{v[2]} << 16) | v[3];
        onLoadModule(image, name, base, module.modBaseSize, result, symbolType, pdbName, version);
    }
}

void StackWalkerSession::ShowCallstack(HANDLE thread, const CONTEXT* context) {
    // A given context is copied because StackWalk64 rewrites it frame by frame, which leaves the
    // caller's copy untouched.
    CONTEXT walked{};
    if (context) {
        walked = *context;
    } else {
        walked.ContextFlags = CONTEXT_FULL;
        ::RtlCaptureContext(&walked);
    }
    if (!Ready()) return;
    DebugHelp& help = *debugHelp_;

    // The first frame is seeded from the instruction, frame and stack pointer registers in flat
    // addressing.
    STACKFRAME64 frame{};
    frame.AddrPC.Offset = walked.Eip;
    frame.AddrPC.Mode = AddrModeFlat;
    frame.AddrFrame.Offset = walked.Ebp;
    frame.AddrFrame.Mode = AddrModeFlat;
    frame.AddrStack.Offset = walked.Esp;
    frame.AddrStack.Mode = AddrModeFlat;

    // The structure ends in a short Name array, and the extra kMaxNameLength bytes give the name
    // room; one buffer serves every frame.
    std::vector<char> symbolBuffer(sizeof(IMAGEHLP_SYMBOL64) + kMaxNameLength);
    auto* symbol = reinterpret_cast<IMAGEHLP_SYMBOL64*>(symbolBuffer.data());
    for (int n = 0; n < kMaxFrames; ++n) {
        // With no read-memory routine, dbghelp reads this process's memory itself. The walk ends
        // at the first FALSE, which is logged with the last program counter.
        if (!help.StackWalk64(IMAGE_FILE_MACHINE_I386, process_, thread, &frame, &walked, nullptr,
                              help.SymFunctionTableAccess64, help.SymGetModuleBase64, nullptr)) {
            onDebugLibraryError("StackWalk64", ::GetLastError(), frame.AddrPC.Offset);
            return;
        }
        // A frame whose return address equals its own program counter would repeat without end, so
        // the walk stops with error code 0.
        if (frame.AddrPC.Offset == frame.AddrReturn.Offset) {
            onDebugLibraryError("StackWalk64-Endless-Callstack!", 0, frame.AddrPC.Offset);
            return;
        }
        // Frames with a zero address are skipped without an entry, but they still count toward
        // kMaxFrames.
        if (frame.AddrPC.Offset == 0) continue;

        CallstackEntry entry;
        entry.address = frame.AddrPC.Offset;
        // Reset on every pass because the buffer is reused.
        symbol->SizeOfStruct = sizeof(IMAGEHLP_SYMBOL64);
        symbol->MaxNameLength = kMaxNameLength;
        DWORD64 displacement = 0;
        if (help.SymGetSymFromAddr64(process_, entry.address, &displacement, symbol)) {
            std::array<char, kMaxNameLength> undecorated{};
            // Name-only undecoration drops the return type and parameters; a length of 0 means it
            // failed, and the decorated name is used instead.
            const DWORD length = help.UnDecorateSymbolName(symbol->Name, undecorated.data(),
                                                           static_cast<DWORD>(undecorated.size()), UNDNAME_NAME_ONLY);
            entry.functionName = support::win32::AnsiToUtf8(length ? undecorated.data() : symbol->Name);
        } else {
            onDebugLibraryError("SymGetSymFromAddr64", ::GetLastError(), entry.address);
        }
        // Each lookup fails on its own: it logs its error line and leaves its fields empty, which
        // onCallstackEntry then shows as placeholders.
        IMAGEHLP_LINE64 line{};
        line.SizeOfStruct = sizeof line;
        DWORD lineDisplacement = 0;
        if (help.SymGetLineFromAddr64(process_, entry.address, &lineDisplacement, &line)) {
            // FileName may be null, and is then read as empty.
            entry.fileName = support::win32::AnsiToUtf8(line.FileName ? line.FileName : "");
            entry.lineNumber = line.LineNumber;
        } else {
            onDebugLibraryError("SymGetLineFromAddr64", ::GetLastError(), entry.address);
        }
        IMAGEHLP_MODULE64 module{};
        module.SizeOfStruct = sizeof module;
        if (help.SymGetModuleInfo64(process_, entry.address, &module)) {
            entry.moduleName = support::win32::AnsiToUtf8(module.ModuleName);
        } else {
            onDebugLibraryError("SymGetModuleInfo64", ::GetLastError(), entry.address);
        }
        onCallstackEntry(entry);
    }
}

}  // namespace diagnostics::win32
