// The host detectors' machine on Windows: the file system, the all-users
// application data folder, and the real job kinds.
#pragma once

#include "hosts/host_environment.h"
#include "hosts/win32/windows_registry_reader.h"

namespace hosts::win32 {

class WindowsHostMachine final : public HostMachine {
public:
    bool Exists(const std::string& path) override;
    bool IsDirectory(const std::string& path) override;
    bool IsRegularFile(const std::string& path) override;
    std::vector<std::string> SubdirectoryNames(const std::string& directory) override;
    std::string CommonAppDataFolder() override;
};

class WindowsHostJobMaker final : public HostJobMaker {
public:
    std::unique_ptr<jobs::T_Job> Copy(std::string description, std::string source, std::string destination,
                                      jobs::CopyFlags flags) override;
    std::unique_ptr<jobs::T_Job> Remove(std::string description, std::string path) override;
    std::unique_ptr<jobs::T_Job> WriteProductValue(std::string callName, std::string description, std::string valueName,
                                                   std::string text) override;
    std::unique_ptr<jobs::T_Job> RegisterComponent(std::string description, std::string library) override;
};

// The three together, for the run's host list: they live as long as the run.
HostEnvironment& RunHostEnvironment();

}  // namespace hosts::win32
