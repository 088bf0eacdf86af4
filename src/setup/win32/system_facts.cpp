/*
 * Gathers memory, OS version, processor, display and user-language facts into one SystemFacts
 * value. GatherSystemFacts runs each Gather step in turn on the same struct. A step whose API
 * fails leaves its fields at SystemFacts' defaults; memory is the exception and falls back to the
 * older GlobalMemoryStatus. Display gathering also enumerates the monitors through AddMonitor,
 * which appends one MonitorFacts for each monitor to f.monitors.
 */
#include "setup/win32/system_facts.h"

#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace setup::win32 {
namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto* monitors = reinterpret_cast<std::vector<MonitorFacts>*>(data);
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    MonitorFacts facts;
    // A monitor whose info cannot be read is still appended with default facts, so the list keeps
    // one entry per enumerated monitor.
    if (GetMonitorInfoW(monitor, &info)) {
        DEVMODEW mode{};
        mode.dmSize = sizeof mode;
        if (EnumDisplaySettingsW(info.szDevice, ENUM_CURRENT_SETTINGS, &mode)) {
            facts.width = static_cast<int>(mode.dmPelsWidth);
            facts.height = static_cast<int>(mode.dmPelsHeight);
            facts.bitsPerPixel = static_cast<int>(mode.dmBitsPerPel);
        } else {
            // Without display settings, the size comes from the monitor rectangle and bitsPerPixel
            // keeps its default. For example, left 1920 and right 3840 give a width of 1920.
            facts.width = info.rcMonitor.right - info.rcMonitor.left;
            facts.height = info.rcMonitor.bottom - info.rcMonitor.top;
        }
    }
    monitors->push_back(facts);
    return TRUE;
}

void GatherMemory(SystemFacts& f) {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status)) {
        f.physical = {status.ullTotalPhys, status.ullAvailPhys};
        f.pageFile = {status.ullTotalPageFile, status.ullAvailPageFile};
        f.virtualMemory = {status.ullTotalVirtual, status.ullAvailVirtual};
        return;
    }
    MEMORYSTATUS plain{};
    plain.dwLength = sizeof plain;
    // GlobalMemoryStatus reports no failure, so its values are taken as they come.
    GlobalMemoryStatus(&plain);
    f.physical = {plain.dwTotalPhys, plain.dwAvailPhys};
    f.pageFile = {plain.dwTotalPageFile, plain.dwAvailPageFile};
    f.virtualMemory = {plain.dwTotalVirtual, plain.dwAvailVirtual};
}

void GatherVersion(SystemFacts& f) {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExW(&version)) return;
#pragma GCC diagnostic pop
    f.platformId = version.dwPlatformId;
    f.majorVersion = version.dwMajorVersion;
    f.minorVersion = version.dwMinorVersion;
    f.buildNumber = version.dwBuildNumber;
    f.servicePack = support::win32::Narrow(version.szCSDVersion);
}

void GatherProcessor(SystemFacts& f) {
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    f.architecture = info.wProcessorArchitecture;
    f.processorLevel = info.wProcessorLevel;
    f.processorRevision = info.wProcessorRevision;
    f.pageSize = info.dwPageSize;
    f.processorCount = info.dwNumberOfProcessors;
    // The mask is pointer-sized, and the cast keeps only its low 32 bits, which cover processors 0
    // to 31.
    f.activeProcessorMask = static_cast<std::uint32_t>(info.dwActiveProcessorMask);
    f.mmx = IsProcessorFeaturePresent(PF_MMX_INSTRUCTIONS_AVAILABLE);
    f.sse = IsProcessorFeaturePresent(PF_XMMI_INSTRUCTIONS_AVAILABLE);
    f.sse2 = IsProcessorFeaturePresent(PF_XMMI64_INSTRUCTIONS_AVAILABLE);
    f.amd3dNow = IsProcessorFeaturePresent(PF_3DNOW_INSTRUCTIONS_AVAILABLE);
    f.pae = IsProcessorFeaturePresent(PF_PAE_ENABLED);
}

void GatherDisplay(SystemFacts& f) {
    // The size of the primary screen in pixels, taken from the screen DC; it stays at its default
    // when GetDC fails.
    if (HDC screen = GetDC(nullptr)) {
        f.displayWidth = GetDeviceCaps(screen, HORZRES);
        f.displayHeight = GetDeviceCaps(screen, VERTRES);
        ReleaseDC(nullptr, screen);
    }
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&f.monitors));
}

}  // namespace

SystemFacts GatherSystemFacts() {
    SystemFacts f;
    GatherMemory(f);
    GatherVersion(f);
    GatherProcessor(f);
    GatherDisplay(f);
    f.userLanguageId = GetUserDefaultLangID();
    return f;
}

}  // namespace setup::win32
