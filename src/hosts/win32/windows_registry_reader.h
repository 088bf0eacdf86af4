// The host scanner's registry: the real one, in the view the program has
// (the 32-bit view on a 64-bit Windows).
#pragma once

#include "hosts/registry_reader.h"

namespace hosts::win32 {

class WindowsRegistryReader final : public RegistryReader {
public:
    bool SubKeyNames(std::uint32_t root, const std::string& key, std::vector<std::string>& names) override;
    bool Values(std::uint32_t root, const std::string& key, std::vector<RegistryValueInfo>& values) override;
    bool ReadString(std::uint32_t root, const std::string& key, const std::string& name, std::string& text) override;
    std::string ErrorText() override;
};

}  // namespace hosts::win32
