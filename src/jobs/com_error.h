// The result codes of component registration and how a failure is shown.
#pragma once

#include <cstdint>
#include <string>

namespace jobs {

using ComResult = std::uint32_t;

inline constexpr ComResult kComOk = 0;
inline constexpr ComResult kComNotImplemented = 0x80004001;  // E_NOTIMPL
inline constexpr ComResult kComFailed = 0x80004005;          // E_FAIL
inline constexpr ComResult kComAccessDenied = 0x80070005;    // E_ACCESSDENIED
inline constexpr ComResult kComCannotLoad = 0x80070006;      // E_HANDLE
inline constexpr ComResult kComOutOfMemory = 0x8007000E;     // E_OUTOFMEMORY
inline constexpr ComResult kComRegistryAccess = 0x8002801C;  // TYPE_E_REGISTRYACCESS

// The text of a known code; null for any other.
const char* ComErrorText(ComResult code);

// Shows an OK requester for a failure (nothing for kComOk): the known
// code's text and the code, or the bare code, then `extra`.
void ReportComError(ComResult code, const std::string& extra);

}  // namespace jobs
