// The run's file system view on the real machine.
#pragma once

#include "setup/machine.h"

namespace setup::win32 {

class WindowsMachine final : public Machine {
public:
    bool exists(const std::string& path) override;
    bool isDirectory(const std::string& path) override;
    std::string currentDirectory() override;
    bool changeDirectory(const std::string& path) override;
    std::string programDirectory() override;
    bool readFile(const std::string& path, std::string& bytes) override;
};

}  // namespace setup::win32
