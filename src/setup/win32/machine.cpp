/*
 * Backs the run's file system view with the support file layer; the queries returning text give an
 * empty string when the support call fails.
 */
#include "setup/win32/machine.h"

#include "support/path_text.h"
#include "support/win32/files.h"

namespace setup::win32 {

bool WindowsMachine::exists(const std::string& path) { return support::files::Exists(path); }
bool WindowsMachine::isDirectory(const std::string& path) { return support::files::IsDirectory(path); }
std::string WindowsMachine::currentDirectory() {
    std::string path;
    return support::files::CurrentDirectory(path) ? path : std::string();
}
bool WindowsMachine::changeDirectory(const std::string& path) { return support::files::ChangeCurrentDirectory(path); }
std::string WindowsMachine::programDirectory() {
    std::string path;
    // The program directory is the folder part of the program's own path, not the current
    // directory.
    return support::files::OwnProgramPath(path) ? std::string(support::path::PathPart(path)) : std::string();
}
bool WindowsMachine::readFile(const std::string& path, std::string& bytes) {
    return support::files::ReadWholeFile(path, bytes);
}

}  // namespace setup::win32
