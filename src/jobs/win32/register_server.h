// Making a COM server library known to Windows, and unknown again.
#pragma once

#include <string>

#include "jobs/com_error.h"

namespace jobs::win32 {

enum class ServerRegistration { Register, Unregister };
// "register service", "un-register service": as the protocol names them.
const char* ServerRegistrationName(ServerRegistration action);

// Registering starts the system's regsvr32 silently on the library and
// does not wait for it; unregistering calls the library's
// DllUnregisterServer. `result` receives the failure's code (kComOk on
// success).
bool RegisterServer(const std::string& library, ServerRegistration action, ComResult& result);

}  // namespace jobs::win32
