// The plug-in files of the host table, relative to the setup's source
// folder (%k18), and which of them the package carries.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "hosts/host_environment.h"

namespace hosts {

enum class PluginFile : int {
    PremiereImporter,
    PremiereFilter,
    CorelTitle,
    CorelPathway,
    CorelRididoro,
    RexEdit,
    DirectShow,
    PinnacleEdition,
    PinnacleStudio,
    AvidStudio,
    Edius45,
    Edius6,
    Edius65,
    Edius7,
    MediaComposer,
    Magix,
    AfterEffects,
    SonyBundle,
    Count,
};

inline constexpr int kPluginFileCount = static_cast<int>(PluginFile::Count);

struct PluginFileInfo {
    const char* relativePath;
    const char* protocolName;  // of the availability line
};

const PluginFileInfo& PluginFileData(PluginFile file);

// Which host families the arguments switched on.
struct HostSwitches {
    bool premiere = false;
    bool corel = false;
    bool rexEdit = false;
    bool edius = false;
    bool directShow = false;
    bool pinnacleStudio = false;  // also Avid Studio
    bool pinnacleEdition = false;
    bool avidXpress = false;
    bool magix = false;
    bool afterEffects = false;
    bool sony = false;
};

class PluginAvailability {
public:
    bool has(PluginFile file) const { return flags_[static_cast<int>(file)]; }
    void set(PluginFile file, bool available) { flags_[static_cast<int>(file)] = available; }
    bool any(std::initializer_list<PluginFile> files) const {
        for (const PluginFile file : files) {
            if (has(file)) return true;
        }
        return false;
    }

private:
    std::array<bool, kPluginFileCount> flags_{};
};

// Tests the files of every switched-on family in the source folder and
// writes one line per file ("<name>: <path> available" or "not exists").
PluginAvailability CheckPluginAvailability(const HostSwitches& switches, const std::string& sourceRoot,
                                           HostMachine& machine);

}  // namespace hosts
