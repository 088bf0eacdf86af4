/*
 * Runs the Windows stack walker and dump writer for real inside the test process. A recording
 * walker collects everything the report would print, and a second parked thread shows that threads
 * other than the crashing one are walked too. The dump test removes the file it wrote, and the
 * dump-mode test writes to the current user's registry, removing its value afterwards.
 */
#include "diagnostics/win32/crash_handler.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "support/format.h"
#include "support/win32/windows_api.h"

namespace diagnostics::win32 {
namespace {

// Collects every piece of report text in order, so the tests can check the report as one string.
class RecordingWalker final : public StackWalkerSession {
public:
    void output(std::string_view text) override { lines += text; }
    std::string lines;
};

// A second thread that waits until the test lets it go.
class WaitingThread {
public:
    // The constructor returns only after the new thread has stored its id, so id() is valid and
    // the thread exists when a walk starts.
    WaitingThread()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              id_ = ::GetCurrentThreadId();
              started_.notify_all();
              // The lock is released while waiting, and the thread stays parked here until the
              // destructor sets release_.
              released_.wait(lock, [this] { return release_; });
          }) {
        std::unique_lock lock(mutex_);
        started_.wait(lock, [this] { return id_ != 0; });
    }
    ~WaitingThread() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        thread_.join();
    }
    DWORD id() const { return id_; }

private:
    std::mutex mutex_;
    std::condition_variable started_, released_;
    DWORD id_ = 0;
    bool release_ = false;
    // Declared last so the mutex, condition variables and flags are constructed before the thread
    // starts using them.
    std::thread thread_;
};

TEST(CrashHandler, TheReportWalksTheCrashingThreadAndEveryOther) {
    WaitingThread other;
    RecordingWalker walker;
    // With no exception the caller's text is left out, and the current thread is reported as the
    // crash thread.
    walkStacks(walker, nullptr, "not shown without an exception");
    const std::string& report = walker.lines;

    const std::string crashThread = support::Format("### Crash-Thread 0x%x: ###\n", ::GetCurrentThreadId());
    // rfind at position 0 checks that the report starts with the crash thread's heading.
    ASSERT_EQ(report.rfind(crashThread, 0), 0u) << report.substr(0, 200);
    EXPECT_NE(report.find("SymInit: Symbol-SearchPath: '"), std::string::npos);
    EXPECT_NE(report.find("\nOS-Version: "), std::string::npos);
    // The module list names the test executable itself.
    EXPECT_NE(report.find("win32_tests.exe ("), std::string::npos) << "the program's own module line";
    EXPECT_NE(report.find(support::Format("\n\n### Thread 0x%x: ###\n", other.id())), std::string::npos);
    EXPECT_EQ(report.find("not shown"), std::string::npos);
    EXPECT_TRUE(report.ends_with("---\n\n")) << report.substr(report.size() > 200 ? report.size() - 200 : 0);
}

TEST(CrashHandler, AnExceptionLeadsWithItsHeaderAndTheCallersText) {
    CONTEXT context{};
    // The context is captured in this function so the walk has real registers to start from.
    context.ContextFlags = CONTEXT_FULL;
    ::RtlCaptureContext(&context);
    EXCEPTION_RECORD record{};
    record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
    record.NumberParameters = 2;
    record.ExceptionInformation[0] = 1;  // a write
    record.ExceptionInformation[1] = 0x10;
    EXCEPTION_POINTERS exception{&record, &context};

    RecordingWalker walker;
    walkStacks(walker, &exception, "while copying");
    EXPECT_EQ(walker.lines.rfind("\n------------ Exception ACCESS_VIOLATION write to 0x10 ----------------\n"
                                 "\nwhile copying\n### Crash-Thread 0x",
                                 0),
              0u)
        << walker.lines.substr(0, 300);
}

TEST(CrashHandler, DumpModesWriteOrDecline) {
    RecordingWalker walker;
    std::string path;
    // With mode 0x300 nothing is written, yet the call still returns true, leaving the path empty
    // and printing nothing.
    EXPECT_TRUE(writeCrashDump(walker, nullptr, false, 0x300, path));  // never, even unasked
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(walker.lines, "");

    ASSERT_TRUE(writeCrashDump(walker, nullptr, true, 0x302, path));
    ASSERT_FALSE(path.empty());
    EXPECT_NE(path.find("\\Quorin\\CrashReport\\win32_tests"), std::string::npos) << path;
    EXPECT_TRUE(path.ends_with(".dmp")) << path;
    // The walker gets one line naming the dump file, followed by an empty line.
    EXPECT_EQ(walker.lines, "Write Dump-File: " + path + "\n\n");
    std::string magic(4, '\0');
    std::ifstream(path, std::ios::binary).read(magic.data(), 4);
    // A minidump file starts with the signature MDMP.
    EXPECT_EQ(magic, "MDMP");
    ::DeleteFileW(std::wstring(path.begin(), path.end()).c_str());
}

TEST(CrashHandler, DumpModeFromTheUsersKeyIfItIsANumber) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Quorin", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                nullptr),
              ERROR_SUCCESS);
    const DWORD mode = 0x102;
    ::RegSetValueExW(key, L"DumpMode", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mode), sizeof mode);
    // A REG_DWORD value is taken as the mode.
    EXPECT_EQ(ReadDumpMode(), 0x102u);
    ::RegSetValueExW(key, L"DumpMode", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"2"), 4);
    // The value just written is 4 bytes, the character 2 and its terminator in UTF-16; being
    // REG_SZ it is not taken, and 0x301 comes back instead.
    EXPECT_EQ(ReadDumpMode(), 0x301u);  // a text is not a mode
    ::RegDeleteValueW(key, L"DumpMode");
    ::RegCloseKey(key);
    ::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Quorin");  // only when it is empty
}

}  // namespace
}  // namespace diagnostics::win32
