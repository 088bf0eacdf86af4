/*
 * Starts the installed program at medium integrity. MediumIntegrityToken copies the setup's own
 * token as a primary token and lowers its integrity label. StartWithToken then creates the process
 * with that token on the interactive desktop, detached. RunNonPrivileged tries these two in order
 * and, when either fails, falls back to RunProgram through the shell. The scoped wrappers close
 * every token, process and thread handle and free the SID on each return path, so each failing
 * step only logs and returns false.
 */
#include "jobs/win32/run_non_privileged.h"

#include <memory>
#include <type_traits>

#include "jobs/win32/shell_run.h"
#include "jobs/win32/system_paths.h"
#include "run_state/protocol.h"
#include "support/path_text.h"
#include "support/win32/handles.h"
#include "support/win32/last_error.h"
#include "support/win32/wide.h"

namespace jobs::win32 {
namespace {

using support::win32::Wide;

// Traits for ScopedHandle: an unset kernel handle here is null, and CloseHandle closes a set one.
struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle handle) { ::CloseHandle(handle); }
};
using KernelHandle = support::win32::ScopedHandle<KernelHandleTraits>;

struct SidDeleter {
    void operator()(void* sid) const { ::FreeSid(sid); }
};
using SidOwner = std::unique_ptr<std::remove_pointer_t<PSID>, SidDeleter>;

// Each failure names the step, as the Windows error number says nothing
// about which call gave it.
bool Failed(const char* format) {
    // The error number is read at once, before another call can overwrite it; each format holds
    // the single %d for it.
    run_state::LogError("", format, support::SystemErrorNow());
    return false;
}

// The setup's own token as a primary token of medium integrity.
bool MediumIntegrityToken(KernelHandle& primary) {
    KernelHandle own;
    if (!::OpenProcessToken(::GetCurrentProcess(),
                            TOKEN_DUPLICATE | TOKEN_QUERY | TOKEN_ADJUST_DEFAULT | TOKEN_ASSIGN_PRIMARY,
                            own.Receive()))
        return Failed("GetToken: OpenProcessToken failed err=%d\n");
    // Desired access 0 requests the same access as the source token. TokenPrimary is needed
    // because CreateProcessAsUserW accepts only primary tokens.
    if (!::DuplicateTokenEx(own.Get(), 0, nullptr, SecurityImpersonation, TokenPrimary, primary.Receive()))
        return Failed("GetToken: DuplicateTokenEx failed err=%d\n");
    SID_IDENTIFIER_AUTHORITY labelAuthority = SECURITY_MANDATORY_LABEL_AUTHORITY;
    PSID sid = nullptr;
    // A single sub-authority, the medium-integrity RID, forms the label SID; the seven remaining
    // sub-authority arguments are zeros.
    if (!::AllocateAndInitializeSid(&labelAuthority, 1, SECURITY_MANDATORY_MEDIUM_RID, 0, 0, 0, 0, 0, 0, 0, &sid))
        return Failed("GetToken: AllocateAndInitializeSid failed err=%d\n");
    const SidOwner mediumSid(sid);
    TOKEN_MANDATORY_LABEL label{};
    label.Label.Attributes = SE_GROUP_INTEGRITY;
    label.Label.Sid = mediumSid.get();
    // The size covers the label structure plus the SID it points to.
    if (!::SetTokenInformation(primary.Get(), TokenIntegrityLevel, &label,
                               sizeof(label) + ::GetLengthSid(mediumSid.get())))
        return Failed("GetToken: SetTokenInformation failed err=%d\n");
    return true;
}

bool StartWithToken(HANDLE token, const std::string& path, const std::string& directory) {
    std::wstring commandLine = L"\"" + Wide(path) + L"\"";
    // The interactive window station's default desktop, so the program's windows appear to the
    // user.
    std::wstring desktop = L"winsta0\\default";
    const std::wstring wideDirectory = Wide(directory);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.lpDesktop = desktop.data();
    PROCESS_INFORMATION process{};
    // No application name is passed: the quoted command line carries the path, so spaces do not
    // split it. An empty directory passes null, so the new process inherits the setup's current
    // directory.
    if (!::CreateProcessAsUserW(token, nullptr, commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                                nullptr, directory.empty() ? nullptr : wideDirectory.c_str(), &startup, &process))
        return Failed("CreateLowProcess: CreateProcessAsUserA failed err=%d\n");
    // The program runs on its own; the setup keeps no hold on it.
    const KernelHandle thread(process.hThread);
    const KernelHandle started(process.hProcess);
    return true;
}

}  // namespace

void RunNonPrivileged(const std::string& program, const std::string& directory, HWND window) {
    run_state::LogPlain(nullptr, "Run Non-Priv: (%s) %s\n", "", program);
    // A full path: nothing is searched for, so no program of the same name
    // elsewhere can start in its place.
    const std::string path = AbsolutePath(support::path::Join(directory, program));
    KernelHandle token;
    // The token wrapper outlives StartWithToken, which only borrows its handle.
    if (MediumIntegrityToken(token) && StartWithToken(token.Get(), path, directory)) return;
    // The fallback uses the same absolute path and directory, shown normally.
    RunProgram(path, "", directory, SW_SHOWNORMAL, window);
}

}  // namespace jobs::win32
