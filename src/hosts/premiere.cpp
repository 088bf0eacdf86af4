// Adobe Premiere: plug-in folders from the registry and from a search of
// the Program Files folder; two plug-ins (importer and video filter).
#include <string>
#include <vector>

#include "hosts/host_detectors.h"
#include "hosts/host_paths.h"
#include "hosts/host_texts.h"
#include "jobs/job_list.h"
#include "run_state/protocol.h"
#include "support/format.h"
#include "support/path_text.h"
#include "support/wildcard.h"

namespace hosts {
namespace {

// Matches string values named "Plug-InsDir" exactly two key levels below any Adobe key whose name
// contains "Premiere".
constexpr RegistryScanSpec kPremiereQueries[] = {
    {2, "SOFTWARE\\Adobe", kRegistryString, "*Premiere*\\*\\Plug-InsDir"},
};

struct PremierePlugin {
    PluginFile file;
    const char* labelSuffix;
};
// Each plug-in folder can get up to two entries, one for each file that the package holds, and the
// suffix tells them apart in the label.
constexpr PremierePlugin kPlugins[] = {
    {PluginFile::PremiereImporter, "Title-Importer"},
    {PluginFile::PremiereFilter, "Video-Filter"},
};

// Deep folder trees (or links that loop) end the search here.
constexpr int kFolderSearchDepth = 32;

// A text without a space gives an empty string: "Adobe Premiere Pro" gives "Premiere Pro", while
// "Premiere" gives "".
std::string TextAfterFirstSpace(std::string_view text) {
    const std::size_t space = text.find(' ');
    return space == std::string_view::npos ? std::string() : std::string(text.substr(space + 1));
}

}  // namespace

// From the plug-in folder's components counted from its end: "...\Adobe
// Premiere Pro CS4\Plug-ins\Common" gives "Premiere Pro CS4", "...\Adobe
// Premiere Pro CS4\Plug-ins\Common\Quorin" gives "Pro CS4"; else the
// version key of the registry match.
std::string PremiereVersionName(const std::string& pluginDirectory, const std::string& registryPath) {
    std::string name;
    // Covers the "<product>\plug-ins\<folder>" layout, in which the product keeps everything after
    // its first word.
    if (StartsWithNoCase(ComponentFromEnd(pluginDirectory, 2), "plug"))
        name = TextAfterFirstSpace(ComponentFromEnd(pluginDirectory, 3));
    // Covers a layout one level deeper. A product named "Adobe Premiere ..." drops that prefix and
    // the character after it, so "Adobe Premiere Pro 2.0" gives "Pro 2.0". A product that is
    // exactly "Adobe Premiere", or only one character longer, gives nothing.
    if (name.empty() && StartsWithNoCase(ComponentFromEnd(pluginDirectory, 3), "plug")) {
        const std::string_view product = ComponentFromEnd(pluginDirectory, 4);
        constexpr std::string_view kAdobePremiere = "Adobe Premiere";
        if (StartsWithNoCase(product, kAdobePremiere)) {
            if (product.size() > kAdobePremiere.size() + 1) name = product.substr(kAdobePremiere.size() + 1);
        } else {
            name = TextAfterFirstSpace(product);
        }
    }
    // This fallback applies only to registry entries; the folder search passes an empty registry
    // path and keeps an empty name.
    if (name.empty() && !registryPath.empty()) name = ComponentFromEnd(registryPath, 2);
    return name;
}

namespace {

// The host folder is the plug-in folder's parent. With DestinationOrHostDirectory, a registry
// entry with plug-in folder "...\Plug-ins\Common\Quorin" has the host folder
// "...\Plug-ins\Common". A later folder-search entry whose plug-in folder is that same
// "...\Plug-ins\Common" is then rejected. The folder line is logged once for each available
// plug-in.
void AddPremiereEntries(HostScan& scan, const std::string& pluginDirectory, const std::string& registryPath) {
    std::string hostDirectory = pluginDirectory;
    support::path::CutLastComponent(hostDirectory);
    const std::string version = PremiereVersionName(pluginDirectory, registryPath);
    for (const PremierePlugin& plugin : kPlugins) {
        if (!scan.available.has(plugin.file)) continue;
        run_state::LogPlain(nullptr, "    %#S\n", pluginDirectory);
        EntryRequest request;
        request.kind = HostKind::Premiere;
        request.pluginDirectory = pluginDirectory;
        request.file = plugin.file;
        request.label =
            support::Format(HostText(kTextPremiereLabel), version) + support::Format(" [%s]", plugin.labelSuffix);
        request.jobText = HostText(kTextPremiereCopy);
        request.hostDirectory = hostDirectory;
        AddHostEntry(scan, request, EntryCheck::DestinationOrHostDirectory);
    }
}

// Reads the match's value, or else the default value of the matched key. The named folder must
// pass CheckRegistryPath and exist, while the "Quorin" plug-in folder below it does not need to
// exist yet.
void OnPremiereMatch(HostScan& scan, const RegistryMatch& match, int) {
    std::string directory;
    if (!readMatchString(scan.env.registry, match, directory) &&
        !scan.env.registry.ReadString(match.root, match.FullPath(), "", directory)) {
        run_state::LogPlain(nullptr, "Err: %s\n", scan.env.registry.ErrorText());
        return;
    }
    if (!CheckRegistryPath(directory) || !ExistingDirectory(scan, directory)) return;
    AddPremiereEntries(scan, support::path::Join(directory, "Quorin"), match.FullPath());
}

// A folder with "plug-ins" is a result; otherwise its subfolders are
// searched the same way.
void FindPlugInFolders(HostMachine& machine, const std::string& directory, int depth, std::vector<std::string>& found) {
    const std::string plugIns = support::path::Join(directory, "plug-ins");
    if (machine.IsDirectory(plugIns)) {
        // A folder that has "plug-ins" is not searched any further.
        found.push_back(plugIns);
        return;
    }
    // ScanPremiereFolders starts each product folder at depth 1. Folders down to depth
    // kFolderSearchDepth are tested for "plug-ins", but no subfolders are listed once that depth
    // is reached.
    if (depth >= kFolderSearchDepth) return;
    for (const std::string& name : machine.SubdirectoryNames(directory))
        FindPlugInFolders(machine, support::path::Join(directory, name), depth + 1, found);
}

// Only those folders below Program Files\Adobe whose names match "*Premiere*" are searched.
void ScanPremiereFolders(HostScan& scan) {
    const std::string adobe = support::path::Join(ProgramFilesDirectory(scan.env.registry), "Adobe");
    std::vector<std::string> found;
    for (const std::string& name : scan.env.machine.SubdirectoryNames(adobe)) {
        if (support::matchWildcard("*Premiere*", name))
            FindPlugInFolders(scan.env.machine, support::path::Join(adobe, name), 1, found);
    }
    // The results are added in reverse order of discovery. Each gives the plug-in folder
    // "plug-ins\Common", whose host folder is the "plug-ins" folder itself.
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        AddPremiereEntries(scan, support::path::Join(*it, "Common"), "");
}

bool HasPrmExtension(std::string_view path) {
    const std::string_view name = FileNamePart(path);
    // The extension is compared without regard to case.
    return name.size() >= 4 && support::path::EqualsNoCase(name.substr(name.size() - 4), ".prm");
}

// Older versions put the plug-ins into the language folders beside
// "Common"; Premiere would load both.
void AddLocalizedRemovals(HostJobContext& context, const HostEntry& entry) {
    std::string folder = entry.destination;
    // The destination may end in the plug-in file; one more cut then reaches the folder that holds
    // the language folders. Example: "...\Plug-ins\Common\im-quorin-nivelmark.prm" gives
    // "...\Plug-ins". For a registry entry, "...\Common\Quorin\im-quorin-nivelmark.prm" gives
    // "...\Common".
    if (HasPrmExtension(folder)) support::path::CutLastComponent(folder);
    support::path::CutLastComponent(folder);
    run_state::LogPlain(nullptr, "Looking for localize-names %#s: ", folder);
    HostMachine& machine = context.env.machine;
    for (const std::string& name : machine.SubdirectoryNames(folder)) {
        if (support::path::EqualsNoCase(name, "common")) continue;
        // Both file names are tested in every non-"common" subfolder, whichever plug-in this entry
        // installs, and each file found is queued for removal at 51.
        for (const PluginFile file : {PluginFile::PremiereFilter, PluginFile::PremiereImporter}) {
            const std::string fileName(FileNamePart(PluginFileData(file).relativePath));
            const std::string path = support::path::Join(support::path::Join(folder, name), fileName);
            // Only plain files, and never a file that an entry installs:
            // a registry entry's folder lists its own "Quorin" folder.
            if (!machine.IsRegularFile(path) || context.table.HasDestination(path)) continue;
            run_state::LogPlain(nullptr, "%s/%s ", name, fileName);
            jobs::AddJob("premiere-%", 51, context.env.jobs.Remove("Remove old plugin", path));
        }
    }
    run_state::LogPlain(nullptr, "\n");
}

}  // namespace

// The registry entries go first, so they are already in the table when the folder-search entries
// are checked against their host folders.
void ScanPremiere(HostScan& scan) {
    RunRegistryScans(scan, kPremiereQueries, 0, OnPremiereMatch);
    ScanPremiereFolders(scan);
}

// The job list gets the localized removals first, then a "premdir" product value that points at
// the all-users "Quorin\Nivelmark\PremiereProjects" folder.
void AddPremiereJobs(HostJobContext& context, const HostEntry& entry) {
    AddLocalizedRemovals(context, entry);
    const std::string projects =
        support::path::Join(context.env.machine.CommonAppDataFolder(), "Quorin\\Nivelmark\\PremiereProjects");
    jobs::AddJob("premiere-register", 30,
                 context.env.jobs.WriteProductValue("Premiere_Job_MkRegistry", HostText(kTextPremiereRegistry),
                                                    "premdir", projects));
}

// A failed read or an empty value falls back to the fixed "c:\Program files".
std::string ProgramFilesDirectory(RegistryReader& registry) {
    std::string directory;
    if (registry.ReadString(2, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir", directory) &&
        !directory.empty())
        return directory;
    return "c:\\Program files";
}

}  // namespace hosts
