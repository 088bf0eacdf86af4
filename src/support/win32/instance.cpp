/*
 * Keeps the instance handle set at startup; when unset, Instance falls back to the executable's
 * module handle.
 */
#include "support/win32/instance.h"

namespace support::win32 {
namespace {
HINSTANCE gInstance = nullptr;
}

void SetInstance(HINSTANCE instance) { gInstance = instance; }
HINSTANCE Instance() { return gInstance ? gInstance : GetModuleHandleW(nullptr); }

}  // namespace support::win32
