// What the host detectors need of the machine besides the registry: file
// facts, a special folder, and the making of jobs. The Windows half
// supplies the real ones; tests supply their own, so that every decision
// of the detectors runs natively.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hosts/registry_reader.h"
#include "jobs/copy_flags.h"
#include "jobs/job.h"

namespace hosts {

class HostMachine {
public:
    virtual ~HostMachine() = default;
    // A file or a directory.
    virtual bool Exists(const std::string& path) = 0;
    virtual bool IsDirectory(const std::string& path) = 0;
    virtual bool IsRegularFile(const std::string& path) = 0;
    // The names of the directories in a directory, in listing order.
    virtual std::vector<std::string> SubdirectoryNames(const std::string& directory) = 0;
    // The all-users application data folder; empty when unknown.
    virtual std::string CommonAppDataFolder() = 0;
};

// Makes the jobs that a selected entry adds. The texts are kept as given
// and expanded when the jobs run.
class HostJobMaker {
public:
    virtual ~HostJobMaker() = default;
    // Without a source: makes the destination directory.
    virtual std::unique_ptr<jobs::T_Job> Copy(std::string description, std::string source, std::string destination,
                                              jobs::CopyFlags flags) = 0;
    // Removes one file.
    virtual std::unique_ptr<jobs::T_Job> Remove(std::string description, std::string path) = 0;
    // A named call job that writes a string value into the product's key
    // below HKEY_LOCAL_MACHINE; a failed write is logged, the job succeeds.
    virtual std::unique_ptr<jobs::T_Job> WriteProductValue(std::string callName, std::string description,
                                                           std::string valueName, std::string text) = 0;
    // Registers a component library, recorded for the uninstall.
    virtual std::unique_ptr<jobs::T_Job> RegisterComponent(std::string description, std::string library) = 0;
};

struct HostEnvironment {
    RegistryReader& registry;
    HostMachine& machine;
    HostJobMaker& jobs;
};

}  // namespace hosts
