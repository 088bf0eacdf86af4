// The crash build's job: the setup built with NM_CRASH_TESTS (never the
// shipped program) runs this job among the product's jobs, and it crashes
// as NM_TEST_CRASH says, so that the tests see the crash frame at work
// where a real crash would happen. "mail" starts the support mail instead.
#include <cstdint>
#include <cstring>
#include <memory>

#include "diagnostics/win32/support_mail.h"
#include "jobs/call_job.h"
#include "jobs/job_list.h"
#include "support/win32/windows_api.h"

namespace setup {
namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winfinite-recursion"
int Recurse(int depth) {
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    return Recurse(depth + 1) + frame[0];
}
#pragma GCC diagnostic pop

// The address is read at run time, so that the compiler neither warns
// about nor removes the access.
volatile std::uintptr_t gBadAddress = 0x10;
volatile int gZero = 0;
volatile int gDividend = 1000;

void CrashOfKind(const char* kind) {
    if (!std::strcmp(kind, "write")) *reinterpret_cast<volatile int*>(gBadAddress) = 1;
    if (!std::strcmp(kind, "read")) static_cast<void>(*reinterpret_cast<volatile int*>(gBadAddress));
    if (!std::strcmp(kind, "divide")) gDividend = gDividend / gZero;
    if (!std::strcmp(kind, "breakpoint")) ::DebugBreak();
    if (!std::strcmp(kind, "illegal")) __builtin_trap();
    if (!std::strcmp(kind, "recursion")) Recurse(0);
    if (!std::strcmp(kind, "custom")) ::RaiseException(0xE0004E4D, 0, 0, nullptr);
}

DWORD WINAPI CrashOnThread(void* kind) {
    CrashOfKind(static_cast<const char*>(kind));
    return 0;
}

bool CrashAsAsked() {
    static char kind[64];
    if (!::GetEnvironmentVariableA("NM_TEST_CRASH", kind, sizeof kind)) return true;
    if (!std::strcmp(kind, "mail")) {
        diagnostics::win32::StartSupportMail();
        return true;
    }
    // "thread-<kind>" crashes on a second thread while this one waits.
    if (!std::strncmp(kind, "thread-", 7)) {
        const HANDLE thread = ::CreateThread(nullptr, 0, CrashOnThread, kind + 7, 0, nullptr);
        ::WaitForSingleObject(thread, INFINITE);
        ::CloseHandle(thread);
        return true;
    }
    CrashOfKind(kind);
    return true;
}

}  // namespace

void AddTestCrashJob() { jobs::AddJob("", 90, jobs::MakeCallJob("@Test crash", "TestCrash", CrashAsAsked, false)); }

}  // namespace setup
