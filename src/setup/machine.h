// What the run's own procedures need of the machine: the file system as
// the setup sees it from its current directory. The Windows layer supplies
// the real one; tests supply a fake.
#pragma once

#include <string>

namespace setup {

class Machine {
public:
    virtual ~Machine() = default;
    virtual bool exists(const std::string& path) = 0;
    virtual bool isDirectory(const std::string& path) = 0;
    virtual std::string currentDirectory() = 0;
    virtual bool changeDirectory(const std::string& path) = 0;
    // The folder that holds the running program.
    virtual std::string programDirectory() = 0;
    virtual bool readFile(const std::string& path, std::string& bytes) = 0;
};

}  // namespace setup
