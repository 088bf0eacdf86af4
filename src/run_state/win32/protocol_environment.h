// The protocol's view of the real machine.
#pragma once

#include "run_state/protocol.h"

namespace run_state::win32 {

// Every member forwards to the support::files helpers or the C runtime. The two directory queries
// return an empty string when their helper fails.
class WindowsProtocolEnvironment final : public ProtocolEnvironment {
public:
    std::FILE* open(const std::string& path, const char* mode) override;
    bool exists(const std::string& path) override;
    bool isDirectory(const std::string& path) override;
    bool deleteFile(const std::string& path) override;
    bool copyFile(const std::string& from, const std::string& to) override;
    bool makeDirectories(const std::string& path) override;
    std::string currentDirectory() override;
    std::string temporaryDirectory() override;
    std::string localTimeText() override;
};

}  // namespace run_state::win32
