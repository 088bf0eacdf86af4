// The system information block of the protocol: facts about the machine,
// gathered by the Windows layer and written here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace setup {

struct MemoryFigures {
    std::uint64_t total = 0;
    std::uint64_t available = 0;
};

struct MonitorFacts {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

struct SystemFacts {
    MemoryFigures physical, pageFile, virtualMemory;
    // Operating system version record.
    std::uint32_t platformId = 0;  // 1 Windows 9x, 2 NT
    std::uint32_t majorVersion = 0, minorVersion = 0, buildNumber = 0;
    std::string servicePack;
    // Processor.
    std::uint32_t architecture = 0, processorLevel = 0, processorRevision = 0;
    std::uint32_t pageSize = 0, processorCount = 0, activeProcessorMask = 0;
    bool mmx = false, sse = false, sse2 = false, amd3dNow = false, pae = false;
    int displayWidth = 0, displayHeight = 0;
    std::vector<MonitorFacts> monitors;
    std::uint32_t userLanguageId = 0;
};

// Writes the block; every line keeps the stream open for the next.
void WriteSystemInformation(const SystemFacts& facts);

const char* ArchitectureName(std::uint32_t code);
// "Win7", "Win10", ... for the NT family; "WinNT" for unknown versions.
const char* NtVersionName(std::uint32_t major, std::uint32_t minor);

}  // namespace setup
