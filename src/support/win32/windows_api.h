// The one gateway to the Windows headers: every Windows-only file includes
// this instead of <windows.h>, so the target version and the lean-and-mean
// settings are made once.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601  // Windows 7: SetDefaultDllDirectories and the shell APIs we use
#endif
#ifndef UNICODE
#define UNICODE
#endif

#include <windows.h>
// Lean and mean leaves out COM, which the setup uses (CoCreateGuid, CoInitialize).
#include <objbase.h>
