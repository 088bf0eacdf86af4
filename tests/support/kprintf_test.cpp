/*
 * Checks the buffered trace channel kprintf against the in-memory fake platform. The tests cover
 * how registry values and program settings made before the first text decide the flags and file,
 * the order of fallback files when opening fails, and escape sequences being dropped only in the
 * file. They also cover when a full buffer is written out, closing after each flush, and flushing
 * to the old platform when it is replaced. Each case installs a fresh fake and expects the
 * settings to be read again on its own first text.
 */
#include "support/kprintf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/fake_kprintf_platform.h"

namespace support {
namespace {

using testing::FakeKprintfPlatform;
using testing::InstalledFakeKprintf;

// The fake registry offers this path as the user's file. Tests that make their own settings pass
// it directly.
constexpr char kUserFile[] = "d:\\dev\\trace.txt";

// The registry as a user left it, and what the program set before the first text.
struct SettingsCase {
    const char* name;
    // An empty value leaves that registry entry unset. An empty programFlags means
    // SetKprintfSettings is never called.
    std::optional<std::uint32_t> use;
    std::optional<std::uint32_t> type;
    std::optional<std::uint32_t> programFlags;
    std::string programPath;
    std::uint32_t expectedFlags;
    std::vector<std::string> expectedOpened;
};

void ExpectSettings(const SettingsCase& c) {
    SCOPED_TRACE(c.name);
    InstalledFakeKprintf kprintfMachine;
    FakeKprintfPlatform& machine = kprintfMachine.platform;
    if (c.use) machine.setNumber("use", *c.use);
    if (c.type) machine.setNumber("type", *c.type);
    machine.setText("path", kUserFile);
    if (c.programFlags) SetKprintfSettings(*c.programFlags, c.programPath);

    // The settings are taken when this first text arrives. The flush that follows makes any file
    // opening happen, so openAttempts records it.
    kprintf("first text\n");
    KprintfFlush();
    EXPECT_EQ(KprintfFlags(), c.expectedFlags);
    EXPECT_EQ(machine.openAttempts, c.expectedOpened);
}

TEST(Kprintf, RegistrySettingsOnFirstUse) {
    // The registry is read when use is 1 or the program's flags hold kKprintfReadRegistry. type
    // then replaces all flags, minus the read flag: ToFile|ReadRegistry|CloseAfterFlush becomes
    // ToFile|CloseAfterFlush, and ReadRegistry|ToDebugOutput from the program becomes just ToFile.
    // Without a type the start flags stay and nothing opens. A path from the program skips the
    // registry entirely.
    const SettingsCase cases[] = {
        {"no key", std::nullopt, std::nullopt, std::nullopt, "", kKprintfStartFlags, {}},
        {"use 0 ignores the key", 0, kKprintfToFile, std::nullopt, "", kKprintfStartFlags, {}},
        {"no use ignores the key", std::nullopt, kKprintfToFile, std::nullopt, "", kKprintfStartFlags, {}},
        {"use 1 takes path and type", 1, kKprintfToFile | kKprintfToStandardError, std::nullopt, "",
         kKprintfToFile | kKprintfToStandardError, {kUserFile}},
        {"type loses the read flag", 1, kKprintfToFile | kKprintfReadRegistry | kKprintfCloseAfterFlush,
         std::nullopt, "", kKprintfToFile | kKprintfCloseAfterFlush, {kUserFile}},
        {"read flag reads despite use 0", 0, kKprintfToFile, kKprintfReadRegistry | kKprintfToDebugOutput, "",
         kKprintfToFile, {kUserFile}},
        {"read flag reads without use", std::nullopt, kKprintfToFile, kKprintfReadRegistry, "", kKprintfToFile,
         {kUserFile}},
        {"no type keeps the flags", 1, std::nullopt, std::nullopt, "", kKprintfStartFlags, {}},
        {"a path of the program skips the registry", 1, kKprintfToStandardError, kKprintfToFile, "e:\\own.txt",
         kKprintfToFile, {"e:\\own.txt"}},
    };
    for (const SettingsCase& c : cases) ExpectSettings(c);
}

struct FallbackCase {
    const char* name;
    std::vector<std::string> failing;
    std::vector<std::string> expectedOpened;
    std::string expectedFile;  // where the text lands; empty: nowhere
};

void ExpectFallback(const FallbackCase& c) {
    SCOPED_TRACE(c.name);
    InstalledFakeKprintf kprintfMachine;
    FakeKprintfPlatform& machine = kprintfMachine.platform;
    machine.failingFiles.insert(c.failing.begin(), c.failing.end());
    // Every case asks for the user's file, so the other paths are reached only through failures.
    SetKprintfSettings(kKprintfToFile, kUserFile);

    kprintf("traced\n");
    KprintfFlush();
    EXPECT_EQ(machine.openAttempts, c.expectedOpened);
    std::map<std::string, std::string> expectedFiles;
    // When every open fails, files stays empty because the fake adds an entry only on a successful
    // open.
    if (!c.expectedFile.empty()) expectedFiles[c.expectedFile] = "traced\n";
    EXPECT_EQ(machine.files, expectedFiles);
}

TEST(Kprintf, FileFallbacksInOrder) {
    const std::string user = kUserFile;
    const std::string tmp = "c:\\tmp\\kprintf.txt";
    const std::string root = "c:\\kprintf.txt";
    const std::string bare = "kprintf.txt";
    // Each case fails one more path: the user's file, then c:\tmp, then c:\, then the current
    // folder. The text lands in the first one that opens.
    const FallbackCase cases[] = {
        {"the user's file opens", {}, {user}, user},
        {"then c:\\tmp", {user}, {user, tmp}, tmp},
        {"then c:\\", {user, tmp}, {user, tmp, root}, root},
        {"then the current folder", {user, tmp, root}, {user, tmp, root, bare}, bare},
        {"none opens", {user, tmp, root, bare}, {user, tmp, root, bare}, ""},
    };
    for (const FallbackCase& c : cases) ExpectFallback(c);
}

struct EscapeCase {
    const char* name;
    std::string text;
    std::string expectedFile;
};

// All three outputs are on, so one text shows escapes passing untouched to the debugger and
// standard error while the file gets them stripped.
void ExpectEscapesDroppedInFileOnly(const EscapeCase& c) {
    SCOPED_TRACE(c.name);
    InstalledFakeKprintf kprintfMachine;
    FakeKprintfPlatform& machine = kprintfMachine.platform;
    SetKprintfSettings(kKprintfToFile | kKprintfToStandardError | kKprintfToDebugOutput, kUserFile);

    kprintf("%s", c.text);
    // debugOutput flushes, so standard error and the file are complete when they are checked after
    // it.
    EXPECT_EQ(kprintfMachine.debugOutput(), c.text);
    EXPECT_EQ(machine.standardError, c.text);
    EXPECT_EQ(machine.files[kUserFile], c.expectedFile);
}

TEST(Kprintf, EscapeSequencesAreDroppedInTheFileOnly) {
    // Two short of the buffer size. ESC and '[' fill the buffer, which is written out, and "31m"
    // arrives after that flush, so the stripping must carry over between flushes.
    const std::string full(kKprintfBufferSize - 2, 'a');
    // A sequence starts at ESC and runs to the first 'm', or to the end of the text if no 'm'
    // follows. "[31m" without an ESC is kept.
    const EscapeCase cases[] = {
        {"colour codes", "\x1b[1;31mred\x1b[0m plain\n", "red plain\n"},
        {"a sequence ends at the first m", "\x1b[0mmm", "mm"},
        {"an unended sequence runs to the end", "text\x1b[31", "text"},
        {"a sequence across a full buffer", full + "\x1b[31mb", full + "b"},
        {"no sequence", "plain [31m text", "plain [31m text"},
    };
    for (const EscapeCase& c : cases) ExpectEscapesDroppedInFileOnly(c);
}

TEST(Kprintf, AFullBufferIsFlushed) {
    InstalledFakeKprintf kprintfMachine;
    FakeKprintfPlatform& machine = kprintfMachine.platform;
    SetKprintfSettings(kKprintfToFile | kKprintfToDebugOutput, kUserFile);

    // kKprintfBufferSize - 1 bytes fit without any output.
    kprintf("%s", std::string(kKprintfBufferSize - 1, 'x'));
    EXPECT_EQ(machine.debugOutputs, std::vector<std::string>{});
    EXPECT_EQ(machine.files[kUserFile], "");
    // The 'y' fills the buffer, which goes out as one piece of kKprintfBufferSize bytes. The 'z'
    // waits for the explicit flush and becomes a second debugger piece.
    kprintf("y%s", "z");
    const std::string full = std::string(kKprintfBufferSize - 1, 'x') + "y";
    EXPECT_EQ(machine.debugOutputs, std::vector<std::string>{full});
    EXPECT_EQ(machine.files[kUserFile], full);
    KprintfFlush();
    EXPECT_EQ(machine.debugOutputs, (std::vector<std::string>{full, "z"}));
    EXPECT_EQ(machine.files[kUserFile], full + "z");
}

struct CloseCase {
    const char* name;
    std::uint32_t flags;
    std::size_t expectedOpenings;
    int expectedStillOpen;
};

// Writes two texts with a flush after each. Kept open, the file is opened once and is still open
// at the end. With CloseAfterFlush it is opened for each flush and closed again. Either way the
// fake appends both pieces to the same entry.
void ExpectClosing(const CloseCase& c) {
    SCOPED_TRACE(c.name);
    InstalledFakeKprintf kprintfMachine;
    FakeKprintfPlatform& machine = kprintfMachine.platform;
    SetKprintfSettings(c.flags, kUserFile);

    kprintf("one ");
    KprintfFlush();
    kprintf("two\n");
    KprintfFlush();
    EXPECT_EQ(machine.openAttempts.size(), c.expectedOpenings);
    EXPECT_EQ(machine.openFiles, c.expectedStillOpen);
    EXPECT_EQ(machine.files[kUserFile], "one two\n");
}

TEST(Kprintf, CloseAfterFlushReopensForEachFlush) {
    const CloseCase cases[] = {
        {"kept open", kKprintfToFile, 1, 1},
        {"closed after each flush", kKprintfToFile | kKprintfCloseAfterFlush, 2, 0},
    };
    for (const CloseCase& c : cases) ExpectClosing(c);
}

TEST(Kprintf, UsesTheProgramsFormatter) {
    InstalledFakeKprintf kprintfMachine;
    kprintf("%D bytes in %#s\n", 1234567, "C:\\x");
    EXPECT_EQ(kprintfMachine.debugOutput(), "1.234.567 bytes in \"C:\\x\"\n");
}

TEST(Kprintf, ReplacingThePlatformFlushesToTheOldOne) {
    // Installed by hand rather than through InstalledFakeKprintf, so the fake outlives its removal
    // and can be inspected afterwards.
    FakeKprintfPlatform machine;
    SetKprintfPlatform(&machine);
    kprintf("last words\n");
    // Removing the platform flushes the pending text into the one being replaced.
    SetKprintfPlatform(nullptr);
    EXPECT_EQ(machine.debugOutputs, std::vector<std::string>{"last words\n"});
}

}  // namespace
}  // namespace support
