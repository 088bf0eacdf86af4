// The support library's last error, taken from the calling thread's
// Windows error number. GetLastError is read only here.
#pragma once

#include <cstdint>

namespace support {

// Keeps the current Windows error number and the code it maps to; call it
// right after the failing Win32 call, before anything else can change it.
void SetLastErrorFromSystemNow();

// The current Windows error number, for callers that must tell an expected
// answer (no more files, already exists) from a failure before keeping it.
std::uint32_t SystemErrorNow();

}  // namespace support
