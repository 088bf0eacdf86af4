#include "support/win32/ansi_code_page.h"

#include <gtest/gtest.h>

#include "support/encoding.h"
#include "support/win32/windows_api.h"

namespace support::win32 {
namespace {

// The prefix's ANSI code page is the one of its locale (1252 for the
// Western locales the tests run with); the conversion must agree with it.
TEST(AnsiCodePage, ConvertsThroughTheSystemCodePage) {
    if (GetACP() != 1252) GTEST_SKIP() << "the test expects a Western ANSI code page, got " << GetACP();
    EXPECT_EQ(AnsiToUtf8("J\xFCrgen \x80"), "J\xC3\xBCrgen \xE2\x82\xAC");
    InstallAnsiConverter();
    EXPECT_EQ(ToUtf8("\xE9t\xE9", SourceEncoding::Ansi), "\xC3\xA9t\xC3\xA9");
    SetAnsiConverter(nullptr);
}

}  // namespace
}  // namespace support::win32
