/*
 * Resolves a path to its absolute form through GetFullPathNameW, converting to wide text and back.
 */
#include "jobs/win32/system_paths.h"

#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace jobs::win32 {

using support::win32::Narrow;
using support::win32::Wide;

std::string AbsolutePath(const std::string& path) {
    const std::wstring wide = Wide(path);
    std::wstring buffer(MAX_PATH, L'\0');
    DWORD length = ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    // When the buffer is too small, the call returns the size it needs, terminator included, and a
    // success returns the length without it; so a result >= the buffer size means it must be
    // retried with that size.
    if (length >= buffer.size()) {
        buffer.resize(length);
        length = ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    }
    if (length == 0 || length >= buffer.size()) return path;
    buffer.resize(length);
    return Narrow(buffer);
}

}  // namespace jobs::win32
