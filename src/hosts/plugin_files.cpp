/*
 * Maps each PluginFile to its path below the setup's source folder and to the name used in the
 * log. It also tests which of these files the package carries. CheckPluginAvailability walks a
 * fixed list of families, each tied to one HostSwitches member. For every switched-on family it
 * joins each file's relative path to the source root, tests that the path exists, records the
 * result in a PluginAvailability and logs one line. PluginAvailability starts with every flag
 * false, so files of switched-off families read as unavailable.
 */
#include "hosts/plugin_files.h"

#include <initializer_list>

#include "run_state/protocol.h"
#include "support/path_text.h"

namespace hosts {
namespace {

// PluginFileData indexes this table by PluginFile's value, so the rows must stay in the enum's
// order. With kPluginFileCount as the size, an extra row fails to compile, while a missing row is
// left with null pointers.
constexpr PluginFileInfo kFiles[kPluginFileCount] = {
    {"im-quorin-nivelmark.prm", "Premiere Importer-Plugin"},
    {"vf-quorin-nivelmark.prm", "Premiere Filter-Plugin"},
    {".corel\\QuorinNivelmark40Corel4.vft", "Corel-Plugin"},
    {".corel\\QuorinPathway40Corel4.vft", "Corel-Plugin"},
    {".corel\\QuorinRididoro40Corel4.vft", "Corel-Plugin"},
    {"nivelmark-rex.dll", "RexEdit-Plugin"},
    {"Nivelmark40Vegas.dll", "DirectShow-Plugin"},
    {".pinnacle\\quorinnivelmark.fex", "Pinnacle-Edition-Plugin"},
    {".pinnacle\\quorinnivelmark2.fex", "Pinnacle-Studio-Plugin"},
    {".avid2\\quorin-nivelmark2.fex", "Avid-Studio-Plugin"},
    {"nivelmark4.tpi", "Edius-Plugin"},
    {".edius6\\quorin-nivelmark.tpi", "Edius-Plugin"},
    {".edius65\\quorin-nivelmark.tpi", "Edius-Plugin"},
    {".edius7\\quorin-nivelmark.tpi", "Edius-Plugin"},
    {".avid\\quorin-nivelmark.avx", "Avid MediaComposer"},
    {".magixdelux\\NivelmarkMagixImporter.dll", "MagixDelux-Plugin"},
    {".ae\\quorin-nivelmark.aex", "AffterEffects-Plugin"},
    {".ofx\\Nivelmark.bundel", "Sony-Plugin"},
};

// A pointer to a HostSwitches member links one switch to the files it governs.
struct Family {
    bool HostSwitches::*on;
    std::initializer_list<PluginFile> files;
};

}  // namespace

const PluginFileInfo& PluginFileData(PluginFile file) { return kFiles[static_cast<int>(file)]; }

PluginAvailability CheckPluginAvailability(const HostSwitches& switches, const std::string& sourceRoot,
                                           HostMachine& machine) {
    using enum PluginFile;
    // This order decides only the order of the availability lines. The Pinnacle Studio switch also
    // covers the Avid Studio file.
    const Family families[] = {
        {&HostSwitches::premiere, {PremiereImporter, PremiereFilter}},
        {&HostSwitches::corel, {CorelTitle, CorelPathway, CorelRididoro}},
        {&HostSwitches::rexEdit, {RexEdit}},
        {&HostSwitches::edius, {Edius45, Edius6, Edius65, Edius7}},
        {&HostSwitches::directShow, {DirectShow}},
        {&HostSwitches::pinnacleEdition, {PinnacleEdition}},
        {&HostSwitches::pinnacleStudio, {PinnacleStudio, AvidStudio}},
        {&HostSwitches::avidXpress, {MediaComposer}},
        {&HostSwitches::magix, {Magix}},
        {&HostSwitches::afterEffects, {AfterEffects}},
        {&HostSwitches::sony, {SonyBundle}},
    };
    PluginAvailability availability;
    for (const Family& family : families) {
        // A switched-off family is neither tested nor logged.
        if (!(switches.*family.on)) continue;
        for (const PluginFile file : family.files) {
            const PluginFileInfo& info = PluginFileData(file);
            const std::string path = support::path::Join(sourceRoot, info.relativePath);
            const bool available = machine.Exists(path);
            availability.set(file, available);
            // Corel's lines name the file as the package holds it.
            const bool corel = file == CorelTitle || file == CorelPathway || file == CorelRididoro;
            run_state::LogPlain(nullptr, "%s: %#s %s\n", info.protocolName,
                                corel ? std::string(info.relativePath) : path, available ? "available" : "not exists");
        }
    }
    return availability;
}

}  // namespace hosts
