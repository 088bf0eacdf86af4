/*
 * Writes the protocol's system block from facts the Windows layer gathered: three memory lines
 * under a column header, an operating system line chosen by platform id, processor and feature
 * lines, display and monitor sizes, and the user language split into two parts. Every write goes
 * through the keep-open log call in the order WriteSystemInformation calls its helpers. The
 * architecture and NT version lookups are public and fall back to a fixed text for codes they do
 * not know.
 */
#include "setup/system_info.h"

#include "run_state/protocol.h"

namespace setup {
namespace {

void WriteMemoryLine(const char* format, const MemoryFigures& figures) {
    // Available is clamped to total so the unsigned subtraction cannot wrap; e.g. total 8000 with
    // available 9000 gives used 0.
    const std::uint64_t used = figures.total - (figures.available < figures.total ? figures.available : figures.total);
    // A total of 100 or less divides by 100 instead, which also keeps a total of 0 from dividing
    // by zero: total 0, used 0 gives 0 percent.
    const std::uint64_t base = figures.total <= 100 ? 100 : figures.total;
    const int percent = static_cast<int>(used * 100 / base);
    run_state::LogPlainKeepOpen(format, figures.total, figures.available, used, percent);
}

void WriteOperatingSystem(const SystemFacts& f) {
    // The build number is split into its low and high 16 bits, and only the 9x branch prints them
    // apart; e.g. 0x040A08AE gives build 2222 (0x40a).
    const std::uint32_t buildLow = f.buildNumber & 0xFFFF;
    const std::uint32_t buildHigh = f.buildNumber >> 16;
    if (f.platformId == 1) {
        if (f.majorVersion == 4) {
            switch (f.minorVersion) {
                case 0:
                    run_state::LogPlainKeepOpen("Win95-Version ");
                    break;
                case 10:
                    run_state::LogPlainKeepOpen("Win98-Version ");
                    break;
                case 90:
                    run_state::LogPlainKeepOpen("WinME-Version ");
                    break;
                default:
                    // An unknown 9x minor version is printed as major 4 with that minor number,
                    // then shares the build and patch line below.
                    run_state::LogPlainKeepOpen("WinOS-Version : %d,%d", 4, f.minorVersion);
            }
            run_state::LogPlainKeepOpen(" build %d (%#x)\nPatch - %s\n", buildLow, buildHigh, f.servicePack);
        } else {
            run_state::LogPlainKeepOpen("Win-Version : %d,%d build %d (%#x)\nPatch - %s\n", f.majorVersion,
                                        f.minorVersion, buildLow, buildHigh, f.servicePack);
        }
    } else if (f.platformId == 2) {
        // The NT branch prints the whole build number without splitting it.
        run_state::LogPlainKeepOpen("%s-Version : %d,%d build %d\nPatch - %s\n",
                                    NtVersionName(f.majorVersion, f.minorVersion), f.majorVersion, f.minorVersion,
                                    f.buildNumber, f.servicePack);
    } else {
        run_state::LogPlainKeepOpen("OS-Version : %d,%d build %d (%#x)\nPatch - %s\n", f.majorVersion, f.minorVersion,
                                    f.buildNumber, f.buildNumber, f.servicePack);
    }
}

void WriteProcessor(const SystemFacts& f) {
    run_state::LogPlainKeepOpen("Architecture  : %s [%d] l=%d, r=%d\n", ArchitectureName(f.architecture),
                                f.architecture, f.processorLevel, f.processorRevision);
    run_state::LogPlainKeepOpen("PageSize      : %d\nProcessors    : %d [%#x]\nFeatures      :", f.pageSize,
                                f.processorCount, f.activeProcessorMask);
    if (f.mmx) run_state::LogPlainKeepOpen(" MMX");
    if (f.sse) run_state::LogPlainKeepOpen(" SSE");
    if (f.sse2) run_state::LogPlainKeepOpen(" SSE2");
    if (f.amd3dNow) run_state::LogPlainKeepOpen(" 3Dnow");
    if (f.pae) run_state::LogPlainKeepOpen(" PAE");
    run_state::LogPlainKeepOpen("\n");
}

}  // namespace

const char* ArchitectureName(std::uint32_t code) {
    static const char* const kNames[] = {"Intel", "Mips",  "Alpha", "PPC",  "SHX",     "ARM",
                                         "IA64",  "Alpha64", "MSIL", "AMD64", "IA64-W64"};
    // Codes index the name table directly; e.g. 9 gives AMD64, and any code from 11 up gives the
    // unknown text.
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
    run_state::LogPlainKeepOpen("\n");
    run_state::LogPlainKeepOpen("-Type------------Total--------------Avail--------------Used-------%%-\n");
    WriteMemoryLine("Phys:   %20LU %20LU %20LU %3d\n", f.physical);
    WriteMemoryLine("PgFile: %20LU %20LU %20LU %3d\n", f.pageFile);
    WriteMemoryLine("Virt:   %20LU %20LU %20LU %3d\n", f.virtualMemory);
    WriteOperatingSystem(f);
    WriteProcessor(f);
    run_state::LogPlainKeepOpen("Display       : %dx%d\n", f.displayWidth, f.displayHeight);
    run_state::LogPlainKeepOpen("Monitors      : ");
    // Monitors are listed in the order given, each followed by a separator; an empty list leaves
    // the line with only its label.
    for (const MonitorFacts& m : f.monitors)
        run_state::LogPlainKeepOpen("%dx%d:%d ; ", m.width, m.height, m.bitsPerPixel);
    run_state::LogPlainKeepOpen("\n");
    // The low 10 bits are printed as the primary part and the rest as the sub part; e.g. 0x0407
    // gives Prim=0x7 Sub=0x1.
    run_state::LogPlainKeepOpen("SysLanguage   : Prim=%#x Sub=%#x\n", f.userLanguageId & 0x3FF, f.userLanguageId >> 10);
}

}  // namespace setup
