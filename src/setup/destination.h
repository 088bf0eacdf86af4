// The destination of an installation: the default proposal, the checks a
// proposed parent directory must pass (drive root, drive kind, free space,
// directory) and how the choice becomes variables 9 and 19.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace setup {

// Drive kinds as bits; a destination must be on a fixed or remote drive.
enum DriveKindBit : std::uint32_t {
    kDriveRemovable = 1,
    kDriveFixed = 2,
    kDriveRemote = 4,
    kDriveCdRom = 8,
    kDriveRamDisk = 16,
};
constexpr std::uint32_t kAcceptedDriveKinds = kDriveFixed | kDriveRemote;

// What the checks need of the machine.
class DestinationMachine {
public:
    virtual ~DestinationMachine() = default;
    // The kind bit of a logical drive ("C:\"), or none when it is not a drive.
    virtual std::optional<std::uint32_t> driveKind(const std::string& root) = 0;
    virtual std::optional<std::uint64_t> freeBytes(const std::string& root) = 0;
    virtual bool exists(const std::string& path) = 0;
    virtual bool isDirectory(const std::string& path) = 0;
    // "ProgramFilesDir" of the machine, or "c:\Program files".
    virtual std::string programFilesDirectory() = 0;
};

// The lines of the destination page that the checks fill.
struct DestinationPage {
    std::string pathField;
    std::string infoLine1;
    std::string infoLine2;
    std::string messageLine;
    bool ok = false;
};

std::string DefaultParentDirectory(DestinationMachine& machine);
void EnterDestinationPage(DestinationPage& page, DestinationMachine& machine);
void ValidateDestination(DestinationPage& page, const std::string& path, DestinationMachine& machine);
void SetDestination(const std::string& parentDirectory);
bool SilentDestination(DestinationMachine& machine);
// INSTALLDIR: the program folder given for this run (variable 19) must pass
// the checks of a folder chosen on the page; its parent becomes variable 9
// unless that is given.
bool AcceptGivenInstallDirectory(DestinationMachine& machine);

}  // namespace setup
