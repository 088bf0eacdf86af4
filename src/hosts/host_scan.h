// The host scan: the state the detectors share while the table fills, the
// common steps of adding an entry, and the fixed order of the families.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "hosts/host_entry.h"
#include "hosts/host_environment.h"
#include "hosts/plugin_files.h"
#include "hosts/registry_scan.h"

namespace hosts {

struct HostScan {
    HostEnvironment& env;
    HostTable& table;
    PluginAvailability available;
    std::string sourceRoot;  // %k18, expanded
    int rexVariant = 0;      // the RexEdit variant being scanned
};

// How an entry is checked against the table before it is added.
enum class EntryCheck {
    Destination,                 // an equal destination is a duplicate
    DestinationOrHostDirectory,  // Premiere: also a plug-in folder that is another entry's host folder
    None,                        // Edius 6 and later
};

enum class EntryDecision { Add, Duplicate, TableFull };
const char* EntryDecisionName(EntryDecision decision);

EntryDecision DecideEntry(const HostTable& table, const std::string& destination, const std::string& pluginDirectory,
                          EntryCheck check);

struct EntryRequest {
    HostKind kind = HostKind::Premiere;
    std::string pluginDirectory;
    PluginFile file = PluginFile::PremiereImporter;
    std::string label;
    std::string jobText;
    std::string hostDirectory;
    std::string installDirectory;
};

// The plug-in's path in the source tree, and its place in a plug-in folder.
std::string SourcePath(const HostScan& scan, PluginFile file);
std::string DestinationPath(const std::string& pluginDirectory, PluginFile file);

// Decides, writes the skip line of a duplicate or a full table, and adds.
bool AddHostEntry(HostScan& scan, const EntryRequest& request, EntryCheck check = EntryCheck::Destination);

// Reads a match's string as a path: a failed read writes the registry's
// error text, a value that cannot be a path its fault.
bool ReadMatchPath(HostScan& scan, const RegistryMatch& match, std::string& path);
// True for an existing directory; otherwise writes " Not exists %s".
bool ExistingDirectory(HostScan& scan, const std::string& directory);

using HostMatchHandler = std::function<void(HostScan& scan, const RegistryMatch& match, int scanId)>;
// Runs the scan queries in order with one handler; a stop-all verdict
// ends the family's scan.
void RunRegistryScans(HostScan& scan, std::span<const RegistryScanSpec> queries, int scanId,
                      const HostMatchHandler& handler);

// Checks availability, then scans every switched-on, available family in
// the fixed order with its heading. Nothing happens when the table
// already holds entries.
void RunHostScan(HostEnvironment& env, HostTable& table, const HostSwitches& switches, const std::string& sourceRoot);

}  // namespace hosts
