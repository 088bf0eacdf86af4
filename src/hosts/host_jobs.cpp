/*
 * Turns the table's selected entries into jobs and withdraws them again. For each selected entry,
 * createHostJobs adds the plug-in copy keyed by its destination, then AddExtraJobs dispatches to
 * its kind's own job adder. removeHostJobs withdraws by the kind's keys from HostKindJobKeys and
 * by each destination. AddOldFileRemovals is a shared helper for the kind adders and consults the
 * same table.
 */
#include "hosts/host_jobs.h"

#include "hosts/host_detectors.h"
#include "jobs/job_list.h"
#include "support/path_text.h"

namespace hosts {
namespace {

// Undo record, journal every file, compare version tags; a folder source
// (the OFX bundle) is copied as a tree.
constexpr jobs::CopyFlags kPluginCopyFlags = jobs::kCopyUndoRecord | jobs::kCopyRecord | jobs::kCopyVersion;
constexpr int kPluginCopyPriority = 50;

// Kinds listed together at the end add no jobs beyond the plug-in copy.
void AddExtraJobs(HostJobContext& context, const HostEntry& entry) {
    switch (entry.kind) {
        case HostKind::Premiere:
            AddPremiereJobs(context, entry);
            break;
        case HostKind::RexEdit:
            AddRexEditJobs(context, entry);
            break;
        case HostKind::DirectShow:
            AddDirectShowJobs(context, entry);
            break;
        case HostKind::PinnacleEdition:
            AddPinnacleEditionJobs(context, entry);
            break;
        case HostKind::PinnacleStudio:
            AddPinnacleStudioJobs(context, entry);
            break;
        case HostKind::AvidStudio:
            AddAvidStudioJobs(context, entry);
            break;
        case HostKind::Magix:
            AddMagixJobs(context, entry);
            break;
        case HostKind::Edius:  // its plug-in alone
        case HostKind::Corel:
        case HostKind::MediaComposer:
        case HostKind::AfterEffects:
        case HostKind::Ofx:
        case HostKind::SonyVegas:
            break;
    }
}

}  // namespace

void AddOldFileRemovals(HostJobContext& context, const std::string& directory, std::string_view key, int priority,
                        std::initializer_list<std::pair<const char*, const char*>> files) {
    for (const auto& [name, description] : files) {
        const std::string path = support::path::Join(directory, name);
        // A missing path, or one that is a directory, is skipped. So is a path that any entry in
        // the table copies to, selected or not, compared without regard to case.
        if (!context.env.machine.IsRegularFile(path) || context.table.HasDestination(path)) continue;
        jobs::AddJob(key, priority, context.env.jobs.Remove(description, path));
    }
}

// Entries are handled in table order, and each entry's copy is added before its extra jobs.
void createHostJobs(HostEnvironment& env, const HostTable& table) {
    HostJobContext context{env, table};
    for (const HostEntry& entry : table.entries()) {
        if (!entry.selected) continue;
        if (!entry.destination.empty()) {
            const jobs::CopyFlags flags =
                kPluginCopyFlags | (env.machine.IsDirectory(entry.source) ? jobs::kCopyTree : 0);
            jobs::AddJob(entry.destination, kPluginCopyPriority,
                         env.jobs.Copy(entry.jobText, entry.source, entry.destination, flags));
        }
        AddExtraJobs(context, entry);
    }
}

// Selection is ignored here, so jobs made earlier go away even for an entry that has been
// deselected since.
void removeHostJobs(const HostTable& table) {
    for (const HostEntry& entry : table.entries()) {
        for (const std::string_view key : HostKindJobKeys(entry.kind)) jobs::RemoveJobs(key);
        if (!entry.destination.empty()) jobs::RemoveJobs(entry.destination);
    }
}

}  // namespace hosts
