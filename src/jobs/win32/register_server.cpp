/*
 * Registers a COM server library by starting the system's regsvr32 silently on it, and unregisters
 * one by calling its DllUnregisterServer inside the setup's own process. RegisterServer opens a
 * COM apartment, loads the library by its absolute path and then branches on the action. Every
 * failure logs, sets `result` to a ComResult and returns false. When registering, the loaded
 * module only shows that the library can be opened: regsvr32 loads it again in its own process,
 * and its outcome is never waited for.
 */
#include "jobs/win32/register_server.h"

#include "jobs/win32/com_scope.h"
#include "jobs/win32/shell_run.h"
#include "jobs/win32/system_paths.h"
#include "run_state/protocol.h"
#include "support/path_text.h"
#include "support/win32/handles.h"
#include "support/win32/system_library.h"
#include "support/win32/wide.h"

namespace jobs::win32 {
namespace {

// ShellExecute's success threshold: results from 0 to 32 are failures, and anything above 32 means
// the start succeeded.
constexpr int kLastShellFailure = 32;

// By its full path in the system directory: a "regsvr32.exe" beside the
// setup or in the current directory must never run in its place.
std::string Regsvr32Path() { return support::path::Join(support::win32::SystemDirectory(), "regsvr32.exe"); }

// Only the start of regsvr32 is checked. /s suppresses its message boxes, and the quotes keep a
// library path with spaces as one argument.
bool StartRegsvr32(const std::string& library, ComResult& result) {
    const std::string parameters = "/s \"" + library + "\"";
    const int started = ShellOpen(Regsvr32Path(), parameters, "", SW_HIDE);
    if (started <= kLastShellFailure) {
        run_state::LogError("", "regsvr32.exe %s failed %d\n", parameters, started);
        result = kComFailed;
        return false;
    }
    run_state::LogPlain(nullptr, "regsvr32.exe %s  Ok\n", parameters);
    return true;
}

// Looks up the export in the already loaded module and calls it. A library without the export
// gives kComNotImplemented, and any HRESULT other than kComOk is passed to the caller unchanged.
bool CallUnregister(HMODULE module, const std::string& library, ComResult& result) {
    HRESULT(STDAPICALLTYPE * unregister)() = nullptr;
    if (!support::win32::ResolveFunction(module, "DllUnregisterServer", unregister)) {
        run_state::LogError("", "Library %#s without unregister-function\n", library);
        result = kComNotImplemented;
        return false;
    }
    run_state::LogPlain(nullptr, "UnregisterServer for %#s ...", library);
    const auto answer = static_cast<ComResult>(unregister());
    if (answer != kComOk) {
        run_state::LogError("", "Error=%#x\n", answer);
        result = answer;
        return false;
    }
    run_state::LogPlain(nullptr, "Ok\n");
    return true;
}

}  // namespace

const char* ServerRegistrationName(ServerRegistration action) {
    switch (action) {
        case ServerRegistration::Register: return "register service";
        case ServerRegistration::Unregister: return "un-register service";
    }
    return "unknown";
}

bool RegisterServer(const std::string& library, ServerRegistration action, ComResult& result) {
    result = kComOk;
    const ComApartment apartment;
    // By full path, with the library's own folder searched first for the
    // libraries it needs.
    const std::string path = AbsolutePath(library);
    const support::win32::ModuleHandle module(
        ::LoadLibraryExW(support::win32::Wide(path).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!module) {
        run_state::LogError("", "Cannot open library %#s for %s\n", library, ServerRegistrationName(action));
        result = kComCannotLoad;
        return false;
    }
    // regsvr32 gets the absolute path, not the name as the caller gave it.
    if (action == ServerRegistration::Register) return StartRegsvr32(path, result);
    return CallUnregister(module.Get(), library, result);
}

}  // namespace jobs::win32
