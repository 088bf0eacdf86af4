/*
 * Runs the host detection. RunHostScan checks the plug-in files once, then calls each detector
 * whose switch is on and whose files are present, in a fixed order that sets the table's order.
 * Detectors walk registry matches with RunRegistryScans, test paths with ReadMatchPath and
 * ExistingDirectory, and hand an EntryRequest to AddHostEntry. AddHostEntry builds source and
 * destination, lets DecideEntry refuse duplicates or a full table, and appends the entry offered
 * and selected, so an earlier entry wins over a later duplicate.
 */
#include "hosts/host_scan.h"

#include "hosts/host_detectors.h"
#include "hosts/host_paths.h"
#include "run_state/protocol.h"
#include "support/path_text.h"

namespace hosts {

const char* EntryDecisionName(EntryDecision decision) {
    switch (decision) {
        case EntryDecision::Add:
            return "add";
        case EntryDecision::Duplicate:
            return "duplicate";
        case EntryDecision::TableFull:
            return "table full";
    }
    return "???";
}

// An empty destination skips the destination test. Only DestinationOrHostDirectory also compares
// the plug-in folder with other entries' host directories.
EntryDecision DecideEntry(const HostTable& table, const std::string& destination, const std::string& pluginDirectory,
                          EntryCheck check) {
    if (check != EntryCheck::None) {
        if (!destination.empty() && table.HasDestination(destination)) return EntryDecision::Duplicate;
        // Premiere loads every plug-in below its plug-in folder: a copy in
        // "Common" beside one in "Common\Quorin" would be loaded twice.
        if (check == EntryCheck::DestinationOrHostDirectory && table.HasHostDirectory(pluginDirectory))
            return EntryDecision::Duplicate;
    }
    // The duplicate tests come first, so a duplicate is logged as a duplicate even when the table
    // is full.
    return table.full() ? EntryDecision::TableFull : EntryDecision::Add;
}

std::string SourcePath(const HostScan& scan, PluginFile file) {
    return support::path::Join(scan.sourceRoot, PluginFileData(file).relativePath);
}

std::string DestinationPath(const std::string& pluginDirectory, PluginFile file) {
    // Only the file name of the relative path is kept: "sub\name.ext" ends up as
    // pluginDirectory\name.ext.
    return support::path::Join(pluginDirectory, FileNamePart(PluginFileData(file).relativePath));
}

bool AddHostEntry(HostScan& scan, const EntryRequest& request, EntryCheck check) {
    // DirectShow entries get neither destination nor source, so createHostJobs adds no copy for
    // them, only their kind's jobs.
    const std::string destination =
        request.kind == HostKind::DirectShow ? std::string() : DestinationPath(request.pluginDirectory, request.file);
    // Folder names found on disk follow the same rule as registry data.
    if (!destination.empty() && !CheckRegistryPath(destination)) return false;
    switch (DecideEntry(scan.table, destination, request.pluginDirectory, check)) {
        case EntryDecision::Duplicate:
            run_state::LogPlain(nullptr, "    skip - already in job-list\n");
            return false;
        case EntryDecision::TableFull:
            run_state::LogPlain(nullptr, "    skip - host table full (%d entries)\n", static_cast<int>(kHostTableSize));
            return false;
        case EntryDecision::Add:
            break;
    }
    // hostDirectory and installDirectory stay empty unless the request sets them.
    HostEntry entry;
    entry.kind = request.kind;
    entry.label = request.label;
    entry.jobText = request.jobText;
    entry.source = request.kind == HostKind::DirectShow ? std::string() : SourcePath(scan, request.file);
    entry.destination = destination;
    entry.hostDirectory = request.hostDirectory;
    entry.installDirectory = request.installDirectory;
    entry.offered = true;
    // Each new entry starts offered and selected.
    entry.selected = true;
    return scan.table.Add(std::move(entry));
}

bool ReadMatchPath(HostScan& scan, const RegistryMatch& match, std::string& path) {
    // A failed read logs the reader's error text and skips the match.
    if (!readMatchString(scan.env.registry, match, path)) {
        run_state::LogPlain(nullptr, "%s\n", scan.env.registry.ErrorText());
        return false;
    }
    return CheckRegistryPath(path);
}

bool ExistingDirectory(HostScan& scan, const std::string& directory) {
    if (scan.env.machine.IsDirectory(directory)) return true;
    run_state::LogPlain(nullptr, " Not exists %s\n", directory);
    return false;
}

void RunRegistryScans(HostScan& scan, std::span<const RegistryScanSpec> queries, int scanId,
                      const HostMatchHandler& handler) {
    for (const RegistryScanSpec& query : queries) {
        // The handler always continues, so only a kScanStopAll verdict from scanRegistry itself
        // ends the remaining queries.
        const int verdict = scanRegistry(
            scan.env.registry, query,
            [&](const RegistryMatchSet&, const RegistryMatch& match, const RegistryEntryInfo&, int id) {
                handler(scan, match, id);
                return kScanContinue;
            },
            scanId);
        if (verdict == kScanStopAll) return;
    }
}

void RunHostScan(HostEnvironment& env, HostTable& table, const HostSwitches& switches, const std::string& sourceRoot) {
    // A filled table is reused as it is, with no new scan and no new availability check.
    if (table.count() > 0) return;
    // Availability is computed once, and every detector reads it through scan.available.
    HostScan scan{env, table, CheckPluginAvailability(switches, sourceRoot, env.machine), sourceRoot};
    const PluginAvailability& has = scan.available;
    using enum PluginFile;
    const auto heading = [](const char* text) { run_state::LogPlain(nullptr, "%s", text); };

    if (switches.premiere && has.any({PremiereImporter, PremiereFilter})) {
        heading("\nScan premiere:\n");
        ScanPremiere(scan);
    }
    if (switches.corel && has.any({CorelTitle, CorelPathway, CorelRididoro})) {
        heading("\nScan Corel\n");
        ScanCorel(scan);
    }
    if (switches.rexEdit && has.has(RexEdit)) {
        heading("\nScan RexEdit\n");
        ScanRexEdit(scan);
    }
    if (switches.edius && has.any({Edius45, Edius6, Edius65, Edius7})) {
        // Both Edius headings are logged whenever any Edius file is present, even when one
        // generation's scan is skipped.
        heading("\nScan edius 4,5\n");
        if (has.has(Edius45)) ScanEdius45(scan);
        heading("\nScan edius 6\n");
        if (has.any({Edius6, Edius65, Edius7})) ScanEdius6(scan);
    }
    // DirectShow gets no heading and no scan: its entry is added directly.
    if (switches.directShow && has.has(DirectShow)) AddDirectShow(scan);
    if (switches.pinnacleEdition && has.has(PinnacleEdition)) {
        heading("\nScan PinEdition\n");
        ScanPinnacleEdition(scan);
    }
    if (switches.pinnacleStudio && has.has(PinnacleStudio)) {
        heading("\nScan PinStudio\n");
        ScanPinnacleStudio(scan);
    }
    // Avid Studio is gated by the Pinnacle Studio switch, together with its own file.
    if (switches.pinnacleStudio && has.has(AvidStudio)) {
        heading("\nScan AvidStudio\n");
        ScanAvidStudio(scan);
    }
    if (switches.avidXpress && has.has(MediaComposer)) {
        heading("\nScan MediaComposer\n");
        ScanMediaComposer(scan);
    }
    if (switches.magix && has.has(Magix)) {
        heading("\nScan MagixDelux\n");
        ScanMagix(scan);
    }
    if (switches.afterEffects && has.has(AfterEffects)) {
        heading("\nScan AfterEffects\n");
        ScanAfterEffects(scan);
    }
    // No argument switches on the OFX family: its heading never shows.
    if (switches.sony && has.has(SonyBundle)) {
        heading("\nScan SonyVegas\n");
        ScanSonyVegas(scan);
    }
}

}  // namespace hosts
