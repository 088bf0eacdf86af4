#include "setup/system_info.h"

#include "setup/protocol.h"

namespace setup {
namespace {

void WriteMemoryLine(const char* format, const MemoryFigures& figures) {
    const std::uint64_t used = figures.total - (figures.available < figures.total ? figures.available : figures.total);
    const std::uint64_t base = figures.total <= 100 ? 100 : figures.total;
    const int percent = static_cast<int>(used * 100 / base);
    LogPlainKeepOpen(format, figures.total, figures.available, used, percent);
}

void WriteOperatingSystem(const SystemFacts& f) {
    const std::uint32_t buildLow = f.buildNumber & 0xFFFF;
    const std::uint32_t buildHigh = f.buildNumber >> 16;
    if (f.platformId == 1) {
        if (f.majorVersion == 4) {
            switch (f.minorVersion) {
                case 0: LogPlainKeepOpen("Win95-Version "); break;
                case 10: LogPlainKeepOpen("Win98-Version "); break;
                case 90: LogPlainKeepOpen("WinME-Version "); break;
                default: LogPlainKeepOpen("WinOS-Version : %d,%d", 4, f.minorVersion);
            }
            LogPlainKeepOpen(" build %d (%#x)\nPatch - %s\n", buildLow, buildHigh, f.servicePack);
        } else {
            LogPlainKeepOpen("Win-Version : %d,%d build %d (%#x)\nPatch - %s\n", f.majorVersion, f.minorVersion,
                             buildLow, buildHigh, f.servicePack);
        }
    } else if (f.platformId == 2) {
        LogPlainKeepOpen("%s-Version : %d,%d build %d\nPatch - %s\n", NtVersionName(f.majorVersion, f.minorVersion),
                         f.majorVersion, f.minorVersion, f.buildNumber, f.servicePack);
    } else {
        LogPlainKeepOpen("OS-Version : %d,%d build %d (%#x)\nPatch - %s\n", f.majorVersion, f.minorVersion,
                         f.buildNumber, f.buildNumber, f.servicePack);
    }
}

void WriteProcessor(const SystemFacts& f) {
    LogPlainKeepOpen("Architecture  : %s [%d] l=%d, r=%d\n", ArchitectureName(f.architecture), f.architecture,
                     f.processorLevel, f.processorRevision);
    LogPlainKeepOpen("PageSize      : %d\nProcessors    : %d [%#x]\nFeatures      :", f.pageSize, f.processorCount,
                     f.activeProcessorMask);
    if (f.mmx) LogPlainKeepOpen(" MMX");
    if (f.sse) LogPlainKeepOpen(" SSE");
    if (f.sse2) LogPlainKeepOpen(" SSE2");
    if (f.amd3dNow) LogPlainKeepOpen(" 3Dnow");
    if (f.pae) LogPlainKeepOpen(" PAE");
    LogPlainKeepOpen("\n");
}

}  // namespace

const char* ArchitectureName(std::uint32_t code) {
    static const char* const kNames[] = {"Intel", "Mips",  "Alpha", "PPC",  "SHX",     "ARM",
                                         "IA64",  "Alpha64", "MSIL", "AMD64", "IA64-W64"};
    return code < std::size(kNames) ? kNames[code] : "--unknown--";
}

const char* NtVersionName(std::uint32_t major, std::uint32_t minor) {
    if (major == 4) return "WinNT4";
    if (major == 5 && minor == 0) return "Win2000";
    if (major == 5 && minor == 1) return "WinXP";
    if (major == 5 && minor == 2) return "Win2003";
    if (major == 6 && minor == 0) return "Vista";
    if (major == 6 && minor == 1) return "Win7";
    if (major == 6 && minor == 2) return "Win8";
    if (major == 6 && minor == 3) return "Win8.1";
    if (major == 10 && minor == 0) return "Win10";
    return "WinNT";
}

void WriteSystemInformation(const SystemFacts& f) {
    LogPlainKeepOpen("\n");
    LogPlainKeepOpen("-Type------------Total--------------Avail--------------Used-------%%-\n");
    WriteMemoryLine("Phys:   %20LU %20LU %20LU %3d\n", f.physical);
    WriteMemoryLine("PgFile: %20LU %20LU %20LU %3d\n", f.pageFile);
    WriteMemoryLine("Virt:   %20LU %20LU %20LU %3d\n", f.virtualMemory);
    WriteOperatingSystem(f);
    WriteProcessor(f);
    LogPlainKeepOpen("Display       : %dx%d\n", f.displayWidth, f.displayHeight);
    LogPlainKeepOpen("Monitors      : ");
    for (const MonitorFacts& m : f.monitors) LogPlainKeepOpen("%dx%d:%d ; ", m.width, m.height, m.bitsPerPixel);
    LogPlainKeepOpen("\n");
    LogPlainKeepOpen("SysLanguage   : Prim=%#x Sub=%#x\n", f.userLanguageId & 0x3FF, f.userLanguageId >> 10);
}

}  // namespace setup
