// The support library's last error: a small code of the program's own and
// the system's error number it was made from. Every failing file and
// directory operation leaves one; protocol lines show its text.
#pragma once

#include <cstdint>

namespace support {

enum ErrorCode : std::int32_t {
    kErrNone = 0,
    kErrNotFound = 2,
    kErrNoMemory = 12,
    kErrAccessDenied = 13,
    kErrInvalidName = 22,
    kErrQuota = 69,
    kErrUnknown = 201,
    kErrWriteProtected = 202,
    kErrInUse = 203,
};

// Maps a Windows error number onto the program's codes and keeps both.
void SetLastErrorFromSystem(std::uint32_t systemNumber);
// Sets a code directly (system number 0).
void SetLastErrorCode(std::int32_t code);
std::int32_t LastErrorCode();
std::uint32_t LastSystemError();
const char* LastErrorText();
const char* ErrorText(std::int32_t code);
std::int32_t ErrorCodeFromSystem(std::uint32_t systemNumber);

}  // namespace support
