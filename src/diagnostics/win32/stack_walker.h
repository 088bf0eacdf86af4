// The stack walk of the crash report, over the Windows debug-help library,
// which it loads on first use and frees when it ends. Each callback writes
// one kind of report line; a subclass may route them elsewhere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "support/win32/windows_api.h"

namespace diagnostics::win32 {

// Where the walker's lines go: the protocol printer while the protocol is
// open (the start-up sets it), otherwise the debugger's output.
using CrashOutputHook = void (*)(std::string_view text);
void SetCrashOutputHook(CrashOutputHook hook);

struct CallstackEntry {
    std::uint64_t address = 0;
    std::string moduleName;
    std::string fileName;
    std::string functionName;
    std::uint32_t lineNumber = 0;  // 0: no source line known
};

class StackWalkerSession {
public:
    // The walk always reports everything it can; a symbol server is never
    // asked. The search path given comes first.
    explicit StackWalkerSession(std::string searchPath = {});
    virtual ~StackWalkerSession();
    StackWalkerSession(const StackWalkerSession&) = delete;
    StackWalkerSession& operator=(const StackWalkerSession&) = delete;

    virtual void output(std::string_view text);
    virtual void onSymbolInit(const std::string& searchPath, std::uint32_t symOptions, const std::string& userName);
    virtual void onLoadModule(const std::string& image, const std::string& module, std::uint64_t base,
                              std::uint32_t size, std::uint32_t result, const char* symbolType,
                              const std::string& pdbName, std::uint64_t fileVersion);
    virtual void onCallstackEntry(const CallstackEntry& entry);
    virtual void onDebugLibraryError(const char* function, std::uint32_t error, std::uint64_t address);

    // Walks one thread's stack from the given context (its own, captured
    // here, when none is given for the current thread).
    void ShowCallstack(HANDLE thread, const CONTEXT* context);

private:
    struct DebugHelp;

    bool Ready();
    std::string SymbolSearchPath() const;
    void ReportSymbolInit(const std::string& searchPath);
    void LoadModules();

    std::string searchPath_;
    HANDLE process_;
    std::unique_ptr<DebugHelp> debugHelp_;
    bool tried_ = false;
};

}  // namespace diagnostics::win32
