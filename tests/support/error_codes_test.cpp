/*
 * Checks how system error numbers map onto the program's own error codes and texts, and the
 * last-error state behind LastErrorCode, LastSystemError and LastErrorText. SetLastErrorFromSystem
 * records both the system number and its mapped code. SetLastErrorCode records the code and puts
 * the system number back to 0. Unmapped system numbers become code 201, "unknown error", and codes
 * with no text of their own read as "undefined error-code".
 */
#include "support/error_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace support {
namespace {

// Code 203 has this text, and several system numbers lead to it.
constexpr const char* kInUseText = "The process cannot access the file because it\nis being used by another process";

struct SystemCase {
    std::uint32_t systemNumber;
    std::int32_t code;
    const char* text;
};

TEST(ErrorCodes, SystemNumbersMapOntoCodes) {
    // Several numbers collapse onto one code: 2 and 3 both give 2, and 32, 183 and 1224 all give
    // 203. Both 1 and the largest 32-bit value fall through to 201.
    const SystemCase cases[] = {
        {0, 0, "no error"},
        {2, 2, "No such file or directory"},
        {3, 2, "No such file or directory"},
        {5, 13, "Permission denied"},
        {8, 12, "Not enough memory"},
        {14, 12, "Not enough memory"},
        {19, 202, "write protected"},
        {32, 203, kInUseText},
        {183, 203, kInUseText},
        {1224, 203, kInUseText},
        {123, 22, "Invalid argument or name"},
        {1816, 69, "Not enough quota is available to process this command"},
        {1, 201, "unknown error"},
        {4294967295u, 201, "unknown error"},
    };
    for (const SystemCase& c : cases) {
        SCOPED_TRACE("system number " + std::to_string(c.systemNumber));
        SetLastErrorFromSystem(c.systemNumber);
        EXPECT_EQ(ErrorCodeFromSystem(c.systemNumber), c.code);
        EXPECT_EQ(LastErrorCode(), c.code);
        EXPECT_EQ(LastSystemError(), c.systemNumber);
        EXPECT_STREQ(LastErrorText(), c.text);
    }
}

struct CodeCase {
    std::int32_t code;
    const char* text;
};

TEST(ErrorCodes, CodesSetDirectly) {
    const CodeCase cases[] = {
        {0, "no error"},
        {1, "undefined error-code"},
        {13, "Permission denied"},
        {203, kInUseText},
        {-1, "undefined error-code"},
        {204, "undefined error-code"},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        // A system error is set first so that the LastSystemError check proves SetLastErrorCode
        // resets the number to 0 rather than leaving it unchanged.
        SetLastErrorFromSystem(5);
        SetLastErrorCode(c.code);
        EXPECT_EQ(LastErrorCode(), c.code);
        EXPECT_EQ(LastSystemError(), 0u);
        EXPECT_STREQ(LastErrorText(), c.text);
        // ErrorText looks up a code's text without it being the last error, and it must agree with
        // LastErrorText, including for -1 and 204.
        EXPECT_STREQ(ErrorText(c.code), c.text);
    }
}

}  // namespace
}  // namespace support
