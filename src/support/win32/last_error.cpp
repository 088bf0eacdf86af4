/*
 * Reads the calling thread's Windows error number and passes it to the library's last-error
 * setter.
 */
#include "support/win32/last_error.h"

#include "support/error_codes.h"
#include "support/win32/windows_api.h"

namespace support {

void SetLastErrorFromSystemNow() { SetLastErrorFromSystem(SystemErrorNow()); }

std::uint32_t SystemErrorNow() { return ::GetLastError(); }

}  // namespace support
