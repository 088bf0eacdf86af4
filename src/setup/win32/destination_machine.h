// The destination checks' view of the real drives.
#pragma once

#include "setup/destination.h"

namespace setup::win32 {

class WindowsDestinationMachine final : public DestinationMachine {
public:
    std::optional<std::uint32_t> driveKind(const std::string& root) override;
    std::optional<std::uint64_t> freeBytes(const std::string& root) override;
    bool exists(const std::string& path) override;
    bool isDirectory(const std::string& path) override;
    std::string programFilesDirectory() override;
};

}  // namespace setup::win32
