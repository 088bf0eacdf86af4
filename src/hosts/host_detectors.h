// The detectors of the host families, each in a file of its own, and the
// extra jobs that a selected entry of a kind adds.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "hosts/host_entry.h"
#include "hosts/host_environment.h"
#include "hosts/host_scan.h"

namespace hosts {

void ScanPremiere(HostScan& scan);
void ScanCorel(HostScan& scan);
void ScanRexEdit(HostScan& scan);
void ScanEdius45(HostScan& scan);
void ScanEdius6(HostScan& scan);
void AddDirectShow(HostScan& scan);
void ScanPinnacleEdition(HostScan& scan);
void ScanPinnacleStudio(HostScan& scan);
void ScanAvidStudio(HostScan& scan);
void ScanMediaComposer(HostScan& scan);
void ScanMagix(HostScan& scan);
void ScanAfterEffects(HostScan& scan);
void ScanSonyVegas(HostScan& scan);

// The Program Files folder as the registry names it ("c:\Program files"
// when it cannot be read).
std::string ProgramFilesDirectory(RegistryReader& registry);

// Version names as the entries show them.
std::string PremiereVersionName(const std::string& pluginDirectory, const std::string& registryPath);
std::string CorelVersionName(std::string_view versionKey);
// "Studio 12" among components 1 to 3 of a registry path gives "12".
std::string StudioVersionName(const std::string& registryPath);
std::string AfterEffectsVersionName(std::string_view versionKey);
// Component 4 "Edition 5" of a Pinnacle Edition destination gives "5".
std::string EditionName(const std::string& destination);

struct EdiusVersion {
    int number = 0;
    std::string text;  // as the label shows it
};
// From components 4, 3 and 5 of the match's path, else its "SetupVersion",
// else the scan id.
EdiusVersion EdiusVersionOf(RegistryReader& registry, const RegistryMatch& match, int scanId);

struct HostJobContext {
    HostEnvironment& env;
    const HostTable& table;
};

void AddPremiereJobs(HostJobContext& context, const HostEntry& entry);
void AddRexEditJobs(HostJobContext& context, const HostEntry& entry);
void AddDirectShowJobs(HostJobContext& context, const HostEntry& entry);
void AddPinnacleEditionJobs(HostJobContext& context, const HostEntry& entry);
void AddPinnacleStudioJobs(HostJobContext& context, const HostEntry& entry);
void AddAvidStudioJobs(HostJobContext& context, const HostEntry& entry);
void AddMagixJobs(HostJobContext& context, const HostEntry& entry);

// Removal jobs for outdated files {name, description} of a folder, each
// only for a plain file that is there and that no entry installs.
void AddOldFileRemovals(HostJobContext& context, const std::string& directory, std::string_view key, int priority,
                        std::initializer_list<std::pair<const char*, const char*>> files);

}  // namespace hosts
