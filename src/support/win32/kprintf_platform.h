// The kprintf channel's Windows machine: the current user's registry, files
// opened for this process alone, the standard error handle and the
// debugger's output.
#pragma once

#include "support/kprintf.h"

namespace support::win32 {

class WindowsKprintfPlatform final : public KprintfPlatform {
public:
    bool readUserNumber(std::string_view key, std::string_view name, std::uint32_t& value) override;
    bool readUserText(std::string_view key, std::string_view name, std::string& text) override;
    std::unique_ptr<KprintfFile> openFile(const std::string& path) override;
    void writeStandardError(std::string_view bytes) override;
    void writeDebugOutput(std::string_view text) override;
};

// Gives the channel the Windows machine for the rest of the process; what is
// still in the buffer at the exit is written out then.
void InstallKprintfPlatform();

}  // namespace support::win32
