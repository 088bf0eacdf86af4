/*
 * Answers the destination checks' questions about drives, free space and folders by asking Windows
 * and the support file layer.
 */
#include "setup/win32/destination_machine.h"

#include "setup/win32/shell_folders.h"
#include "support/win32/files.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace setup::win32 {

std::optional<std::uint32_t> WindowsDestinationMachine::driveKind(const std::string& root) {
    if (root.empty()) return std::nullopt;
    // Clearing bit 0x20 upper-cases an ASCII letter, e.g. 'c' becomes 'C'; anything else is then
    // rejected by the range test.
    const char letter = static_cast<char>(root[0] & ~0x20);  // upper case
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    // A letter missing from the logical drive mask is reported as no drive without asking its
    // type; e.g. D is bit 3.
    if ((GetLogicalDrives() & (1u << (letter - 'A'))) == 0) return std::nullopt;
    switch (GetDriveTypeW(support::win32::Wide(root).c_str())) {
        case DRIVE_REMOVABLE: return kDriveRemovable;
        case DRIVE_FIXED: return kDriveFixed;
        case DRIVE_REMOTE: return kDriveRemote;
        case DRIVE_CDROM: return kDriveCdRom;
        case DRIVE_RAMDISK: return kDriveRamDisk;
        // Unknown types and roots that are not drives are reported as no drive.
        default: return std::nullopt;
    }
}

std::optional<std::uint64_t> WindowsDestinationMachine::freeBytes(const std::string& root) {
    std::uint64_t bytes = 0;
    if (!support::files::FreeDiskSpace(root, bytes)) return std::nullopt;
    return bytes;
}

bool WindowsDestinationMachine::exists(const std::string& path) { return support::files::Exists(path); }
bool WindowsDestinationMachine::isDirectory(const std::string& path) { return support::files::IsDirectory(path); }
std::string WindowsDestinationMachine::programFilesDirectory() { return ProgramFilesDirectory(); }

}  // namespace setup::win32
