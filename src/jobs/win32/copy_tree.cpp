// The tree copy of a copy job: pass one sums the bytes to be handled, for
// the progress bar; pass two copies file by file.
#include "jobs/win32/copy_run.h"

#include "jobs/record_flags.h"
#include "jobs/win32/copy_file_state.h"
#include "jobs/win32/recorded_folder.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/error_codes.h"
#include "support/path_text.h"
#include "support/wildcard.h"

namespace jobs::win32 {
namespace {

namespace files = support::files;
using support::path::Join;

constexpr int kTextCalculateSize = 101;
// At most this many files are copied ahead of their turn.
constexpr std::size_t kFilesAhead = 16;

bool Matches(const std::string& pattern, const std::string& name) {
    return pattern.empty() || support::matchWildcard(pattern, name);
}

// Directories such as ".svn" are not part of what a package installs; nor
// are "." and "..", whatever the listing gives.
bool IsDotDirectory(const files::DirectoryEntry& entry) { return entry.IsDirectory() && entry.name[0] == '.'; }

void SumTree(const std::string& directory, const std::vector<files::DirectoryEntry>& entries,
             const std::string& pattern, std::uint64_t& bytes) {
    for (const files::DirectoryEntry& entry : entries) {
        if (IsDotDirectory(entry)) continue;
        if (!entry.IsDirectory()) {
            if (Matches(pattern, entry.name)) bytes += entry.size;
            continue;
        }
        const std::string subdirectory = Join(directory, entry.name);
        std::vector<files::DirectoryEntry> inner;
        if (files::ListDirectory(subdirectory, inner)) SumTree(subdirectory, inner, pattern, bytes);
    }
}

}  // namespace

bool CopyRun::CopyTree(const std::string& source, const std::string& destination, const std::string& pattern) {
    std::uint32_t attributes = 0;
    if (!files::GetAttributes(source, attributes)) {
        run_state::LogError("", "attr: %#s: %d, %s\n", source, support::LastErrorCode(), support::LastErrorText());
        CopyErrorRequester(ErrorRequesterMode::Notice, errors_, source);
        return false;
    }
    // A dry run makes no folder; the files of a root it did not make are
    // then looked up one by one.
    if ((attributes & files::kAttributeDirectory) != 0 && !MakeFolderRecorded(destination, RecordsInJournal(flags_))) {
        run_state::LogError("", "mkdir %#s: %d, %s\n", destination, support::LastErrorCode(), support::LastErrorText());
        CopyErrorRequester(ErrorRequesterMode::DirectoryNotice, errors_, destination);
        return false;
    }

    progress_.SetText(run_state::ExpandVariable(kTextCalculateSize));
    std::vector<files::DirectoryEntry> entries;
    if (!files::ListDirectory(source, entries)) {
        run_state::LogWarn("", "Cannot scan dir %#s: %d, %s\n", source, support::LastErrorCode(),
                           support::LastErrorText());
        return true;
    }
    TreeBytes bytes;
    SumTree(source, entries, pattern, bytes.total);
    if (progress_.IsAborted()) return false;

    if (!files::ListDirectory(source, entries)) {
        CopyErrorRequester(ErrorRequesterMode::Notice, errors_, source);
        return false;
    }
    return CopyLevel(source, destination, entries, pattern, bytes);
}

bool CopyRun::CopyLevel(const std::string& sourceDirectory, const std::string& destinationDirectory,
                        const std::vector<files::DirectoryEntry>& entries, const std::string& pattern,
                        TreeBytes& bytes) {
    // Listed once for the whole level; a folder that cannot be listed (such
    // as one a dry run did not make) is asked file by file.
    files::DirectoryIndex destinations;
    destinations.List(destinationDirectory);
    FilesAhead ahead;
    for (const files::DirectoryEntry& entry : entries) {
        if (IsDotDirectory(entry)) continue;
        std::string source = Join(sourceDirectory, entry.name);
        std::string destination = Join(destinationDirectory, entry.name);
        if (entry.IsDirectory()) {
            // The files before a folder have their turns before it is made.
            if (!FinishAll(ahead, destinations, bytes) || !CopySubdirectory(source, destination, pattern, bytes)) {
                return false;
            }
            continue;
        }
        if (!Matches(pattern, entry.name)) continue;
        if (CanCopyAhead(entry, source, destinations)) {
            StartAhead(ahead, entry, std::move(source), std::move(destination));
            if (ahead.size() > kFilesAhead && !FinishFirst(ahead, destinations, bytes)) return false;
            continue;
        }
        if (!FinishAll(ahead, destinations, bytes) || !CopyInTurn(entry, source, destination, destinations, bytes)) {
            return false;
        }
    }
    return FinishAll(ahead, destinations, bytes);
}

bool CopyRun::CopyInTurn(const files::DirectoryEntry& entry, const std::string& source, const std::string& destination,
                         const files::DirectoryIndex& destinations, TreeBytes& bytes) {
    if (progress_.IsAborted()) return false;
    progress_.SetText(source);
    return DecideInTurn(entry, source, destination, destinations, bytes);
}

bool CopyRun::DecideInTurn(const files::DirectoryEntry& entry, const std::string& source,
                           const std::string& destination, const files::DirectoryIndex& destinations,
                           TreeBytes& bytes) {
    report_ = BlockReport(bytes.done, bytes.total);
    // Yes skips the file; no, or a notice, stops the tree.
    if (!Decide(source, CopyFileStateOf(entry), destination, &destinations) &&
        !TreeCopyErrorRequester(errors_, destination)) {
        return false;
    }
    CountDone(bytes, entry.size);
    return true;
}

void CopyRun::CountDone(TreeBytes& bytes, std::uint64_t size) {
    bytes.done += size;
    if (bytes.total > 0) progress_.SetFraction(static_cast<double>(bytes.done) / static_cast<double>(bytes.total));
}

// False stops the tree; a subdirectory that the user chose to skip is true.
bool CopyRun::CopySubdirectory(const std::string& source, const std::string& destination, const std::string& pattern,
                               TreeBytes& bytes) {
    if (!MakeFolderRecorded(destination, RecordsInJournal(flags_))) return TreeCopyErrorRequester(errors_, destination);
    std::vector<files::DirectoryEntry> entries;
    if (!files::ListDirectory(source, entries)) return TreeCopyErrorRequester(errors_, source);
    return CopyLevel(source, destination, entries, pattern, bytes);
}

}  // namespace jobs::win32
