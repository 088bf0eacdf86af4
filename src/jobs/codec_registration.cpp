#include "jobs/codec_registration.h"

#include "support/path_text.h"

namespace jobs {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// True for a path below the folder (not for the folder itself, nor for a
// sibling whose name merely begins like it).
bool LiesInside(std::string_view path, std::string_view folder) {
    while (!folder.empty() && IsSeparator(folder.back())) folder.remove_suffix(1);
    if (folder.empty() || path.size() <= folder.size() + 1) return false;
    return support::path::EqualsNoCase(path.substr(0, folder.size()), folder) && IsSeparator(path[folder.size()]);
}

}  // namespace

CodecRegistration PlanCodecRegistration(std::string_view driverPath, std::string_view systemDirectory) {
    if (LiesInside(driverPath, systemDirectory))
        return {std::string(support::path::FilePart(driverPath)), true};
    return {std::string(driverPath), false};
}

std::string RegistryValuePath(std::string_view key, std::string_view valueName) {
    std::string path(key);
    path += '\\';
    path += valueName;
    return path;
}

}  // namespace jobs
