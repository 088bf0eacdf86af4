/*
 * Checks the helpers behind a crash report with fixed inputs and exact expected values: how a
 * dump-mode number yields a write choice and an after-report action, how many fatal reports a
 * counter allows, how dump paths, exception headers and the fatal message are built, and the names
 * of symbol types. A change to any format shows up as a string mismatch here.
 */
#include "diagnostics/crash_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diagnostics {
namespace {

TEST(CrashReport, DumpModeParts) {
    struct Case {
        std::uint32_t mode;
        DumpWrite write;
        AfterReport after;
    };
    // 0x102 and 0xFFFF0302 both give Always yet different after-report actions, so the two choices
    // come from different parts of the number.
    const Case cases[] = {
        {kDefaultDumpMode, DumpWrite::Ask, AfterReport::OpenDumpFolder},
        {0x000, DumpWrite::Never, AfterReport::Nothing},
        {0x102, DumpWrite::Always, AfterReport::OpenProtocolFinder},
        {0x2FF, DumpWrite::Ask, AfterReport::Nothing},
        {0xFFFF0302, DumpWrite::Always, AfterReport::OpenDumpFolder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(DumpWriteOf(c.mode), c.write);
        EXPECT_EQ(AfterReportOf(c.mode), c.after);
    }
}

TEST(CrashReport, NineReportsAtMostTheFirstOfThemFirst) {
    FatalReportCounter counter;
    std::vector<FatalReportCounter::Report> reports;
    // Twelve calls give one First, eight Later, then None from the tenth call on, so at most nine
    // reports are made.
    for (int i = 0; i < 12; ++i) reports.push_back(counter.Next());
    using R = FatalReportCounter::Report;
    EXPECT_EQ(reports, (std::vector<R>{R::First, R::Later, R::Later, R::Later, R::Later, R::Later, R::Later, R::Later,
                                       R::Later, R::None, R::None, R::None}));
}

TEST(CrashReport, DumpFileNames) {
    const LocalTime time{2026, 12, 3, 9, 5, 7};
    const std::string folder = "C:\\Users\\Ann\\AppData\\Roaming\\Quorin\\CrashReport";
    // The program's base name, with folder and .exe dropped, is followed by the version joined
    // with underscores and then the zero-padded time.
    EXPECT_EQ(CrashDumpPath(folder, "C:\\pkg\\nivelmark-setup.exe", {5, 2, 0, 17}, time),
              folder + "\\nivelmark-setup-5_2_0_17--2026-12-03--09-05-07.dmp");
    // An all-zero version leaves out the version part and its separator.
    EXPECT_EQ(CrashDumpPath(folder, "C:\\pkg\\nivelmark-setup.exe", {0, 0, 0, 0}, time),
              folder + "\\nivelmark-setup-2026-12-03--09-05-07.dmp");
    // A program path with no folder part falls back to the fixed name the expected text shows.
    EXPECT_EQ(CrashDumpPath(folder, "setup.exe", {1, 0, 0, 0}, time),
              folder + "\\Unkown-1_0_0_0--2026-12-03--09-05-07.dmp");
    EXPECT_TRUE(CrashDumpPath(std::string(230, 'x'), "C:\\a.exe", {0, 0, 0, 0}, time).has_value());  // 259
    // Three more folder characters push the path over the length limit, and the result is nullopt
    // rather than a shortened name.
    EXPECT_EQ(CrashDumpPath(std::string(233, 'x'), "C:\\a.exe", {0, 0, 0, 0}, time), std::nullopt);
}

TEST(CrashReport, ExceptionHeaders) {
    struct Case {
        std::uint32_t code;
        std::size_t parameters;
        std::uintptr_t kind, address;
        const char* expected;
    };
    const Case cases[] = {
        {0xC0000005, 2, 1, 0x10, "\n------------ Exception ACCESS_VIOLATION write to 0x10 ----------------\n"},
        {0xC0000005, 2, 0, 0xdead, "\n------------ Exception ACCESS_VIOLATION read from 0xdead ----------------\n"},
        {0xC0000005, 2, 8, 0x10, "\n------------ Exception 0xc0000005 ----------------\n"},  // execution
        {0xC0000005, 0, 0, 0, "\n------------ Exception 0xc0000005 ----------------\n"},
        {0x80000003, 1, 0, 0, "\n------------ Exception BREAK-POINT ----------------\n"},
        {0xC000001D, 0, 0, 0, "\n------------ Exception ILLEGAL-INSTRUCTION ----------------\n"},
        {0xC0000094, 0, 0, 0, "\n------------ Exception INTEGER-DIVIDE-BY-ZERO ----------------\n"},
        {0xC00000FD, 2, 0, 0, "\n------------ Exception STACK-OVERFLOW ----------------\n"},
        {0xE06D7363, 3, 0, 0, "\n------------ Exception 0xe06d7363 ----------------\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ExceptionHeader(c.code, c.parameters, c.kind, c.address), c.expected);
    }
}

TEST(CrashReport, MessageWithAndWithoutException) {
    const std::string help =
        "For solving this problem:\nPress the 'OK' button for saving a Dump-File.\n\n"
        "Please note: You must send the protocol-file and the dump-file to Quorin.\n\nsupport@example.test";
    // Unlike the dump name, the message prints the version dotted even when it is all zero, and
    // shows the exception part only when a code is given.
    EXPECT_EQ(FatalMessage("C:\\pkg\\nivelmark-setup.exe", {5, 2, 0, 1}, 0xC0000005u, "", "support@example.test"),
              "\n--- nivelmark-setup.exe (5.2.0.1)  Exception 0xc0000005 ---\n\n" + help);
    EXPECT_EQ(FatalMessage("setup", {0, 0, 0, 0}, std::nullopt, "Out of memory", "support@example.test"),
              "\n--- Unkown (0.0.0.0) ---\nOut of memory\n\n" + help);
    // A 5000-character text is cut so that the whole message is 1999 characters.
    EXPECT_EQ(FatalMessage("C:\\a.exe", {1, 0, 0, 0}, std::nullopt, std::string(5000, 't'), "s").size(), 1999u);
}

TEST(CrashReport, SymbolTypeNames) {
    EXPECT_STREQ(SymbolTypeName(0), "-nosymbols-");
    EXPECT_STREQ(SymbolTypeName(3), "PDB");
    EXPECT_STREQ(SymbolTypeName(8), "Virtual");
    // A type past the named ones gives the fallback name.
    EXPECT_STREQ(SymbolTypeName(9), "-unknown-");
}

}  // namespace
}  // namespace diagnostics
