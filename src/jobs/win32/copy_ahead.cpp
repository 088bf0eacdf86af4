// Small new files of a tree copy are copied by helper threads ahead of
// their turn. Their turns come in the order of the walk, on the job's own
// thread: the abort question, the progress text, the protocol lines, the
// journal record and the error question are those of a copy in turn. A
// file that failed ahead is copied again in its turn, which logs and asks
// about the failure as always; what was copied ahead of a stop is taken
// back, so that the journal lists exactly the files that arrived.
#include "jobs/win32/copy_run.h"

#include "jobs/win32/copy_file_state.h"
#include "support/win32/files.h"

namespace jobs::win32 {
namespace {

namespace files = support::files;

// Files up to this size are read in one piece by a helper thread; larger
// ones are copied in turn, block by block, with the progress after each.
constexpr std::uint64_t kLargestFileAhead = 1 << 20;
constexpr int kHelperThreads = 3;

}  // namespace

bool CopyRun::CanCopyAhead(const files::DirectoryEntry& entry, const std::string& source,
                           const files::DirectoryIndex& destinations) const {
    if (dryRun_ || MakesUndoRecords() || entry.size > kLargestFileAhead || !destinations.IsListed() ||
        destinations.Find(entry.name) != nullptr) {
        return false;
    }
    CopyDecisionInput input;
    input.flags = flags_;
    input.sourcePath = source;
    input.destinationName = entry.name;
    input.source = CopyFileStateOf(entry);
    return CopiesWhateverTheTag(input);
}

void CopyRun::StartAhead(FilesAhead& ahead, const files::DirectoryEntry& entry, std::string source,
                         std::string destination) {
    if (!workers_) workers_.emplace(kHelperThreads);
    FileAhead& file = ahead.emplace_back();
    file.entry = &entry;
    file.source = std::move(source);
    file.destination = std::move(destination);
    file.outcome = std::make_shared<AheadOutcome>();
    const bool withTags = UsesVersionTags(flags_, file.source);
    file.done = workers_->Submit([source = file.source, destination = file.destination, size = entry.size, withTags,
                                  outcome = file.outcome, stopped = stopped_] {
        if (*stopped) return;
        // The whole file in one read: a buffer one byte larger than the file.
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
        support::win32::CopySource copy(source, buffer);
        if (withTags) copy.ScanWhileCopying();
        outcome->copied = copy.CopyToNewFile(destination);
        if (outcome->copied) outcome->tag = copy.ScannedTag();
    });
}

bool CopyRun::FinishFirst(FilesAhead& ahead, const files::DirectoryIndex& destinations, TreeBytes& bytes) {
    if (progress_.IsAborted()) {
        Discard(ahead);
        return false;
    }
    FileAhead file = std::move(ahead.front());
    ahead.pop_front();
    progress_.SetText(file.source);
    workers_->Wait(*file.done);
    if (file.outcome->copied) {
        CommitAhead(file);
        CountDone(bytes, file.entry->size);
        return true;
    }
    if (DecideInTurn(*file.entry, file.source, file.destination, destinations, bytes)) return true;
    Discard(ahead);
    return false;
}

bool CopyRun::FinishAll(FilesAhead& ahead, const files::DirectoryIndex& destinations, TreeBytes& bytes) {
    while (!ahead.empty()) {
        if (!FinishFirst(ahead, destinations, bytes)) return false;
    }
    return true;
}

void CopyRun::Discard(FilesAhead& ahead) {
    *stopped_ = true;
    for (FileAhead& file : ahead) {
        workers_->Wait(*file.done);
        if (file.outcome->copied) files::RemoveFile(file.destination);
    }
    ahead.clear();
}

}  // namespace jobs::win32
