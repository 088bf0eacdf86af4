#include "jobs/win32/copy_run.h"

#include "jobs/record_flags.h"
#include "jobs/win32/copy_file_state.h"
#include "jobs/win32/recorded_folder.h"
#include "journal/journal.h"
#include "journal/undo_record.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/error_codes.h"
#include "support/format.h"
#include "support/path_text.h"

namespace jobs::win32 {
namespace {

namespace files = support::files;

// The protocol knows where a line starts from the last character of an
// entry's format, so a text that ends a line is written with "\n" in the
// format. The lines of the files keep the protocol open (each is flushed,
// so a crash loses none of them): under Wine an opening costs as much as
// the copy of a small file. The job's result line closes it again.
void WriteEntry(run_state::LogLevel level, std::string_view text) {
    const char* tag = level == run_state::LogLevel::None ? nullptr : "";
    constexpr bool kKeepOpen = true;
    if (!text.empty() && text.back() == '\n') {
        run_state::LogAt(level, tag, kKeepOpen, "%s\n", text.substr(0, text.size() - 1));
    } else if (!text.empty()) {
        run_state::LogAt(level, tag, kKeepOpen, "%s", text);
    }
}

// The plain lines that one decision writes together go in as one entry.
void WriteLines(const std::vector<CopyProtocolLine>& lines, std::string_view tail = {}) {
    std::string plain;
    for (const CopyProtocolLine& line : lines) {
        if (line.level == run_state::LogLevel::None) {
            plain += line.text;
            continue;
        }
        WriteEntry(run_state::LogLevel::None, plain);
        plain.clear();
        WriteEntry(line.level, line.text);
    }
    plain += tail;
    WriteEntry(run_state::LogLevel::None, plain);
}

constexpr std::size_t kCopyBufferSize = 1 << 20;

bool IsWriteProtected(const std::string& path) {
    std::uint32_t attributes = 0;
    return files::GetAttributes(path, attributes) &&
           (attributes & files::kWriteProtection) != 0;
}

}  // namespace

CopyRun::CopyRun(CopyFlags& flags, T_JobProgress& progress)
    : flags_(flags),
      progress_(progress),
      buffer_(kCopyBufferSize),
      dryRun_(run_state::IsDryRun()),
      undoRecording_(run_state::GetVariableNumber(run_state::kVarEnableUndo) == 1) {}

bool CopyRun::CopyDecision(const std::string& source, const std::string& destination) {
    const CopyFileState sourceState = ReadCopyFileState(source, false);
    report_ = BlockReport(0, sourceState.size);
    return Decide(source, sourceState, destination);
}

support::win32::CopiedBytesReport CopyRun::BlockReport(std::uint64_t before, std::uint64_t total) {
    if (total == 0) return {};
    return [this, before, total](std::uint64_t written) {
        progress_.SetFraction(static_cast<double>(before + written) / static_cast<double>(total));
    };
}

bool CopyRun::Decide(const std::string& source, CopyFileState sourceState, const std::string& destination,
                     const files::DirectoryIndex* destinations) {
    const bool withTags = UsesVersionTags(flags_, source);
    support::win32::CopySource sourceFile(source, buffer_);
    const std::string_view name = support::path::FilePart(destination);
    CopyDecisionInput input;
    input.flags = flags_;
    input.sourcePath = source;
    input.destinationName = name;
    input.source = sourceState;
    std::optional<std::uint32_t> destinationAttributes;
    if (destinations != nullptr && destinations->IsListed()) {
        const files::DirectoryEntry* entry = destinations->Find(name);
        destinationAttributes = entry != nullptr ? entry->attributes : 0;
        if (entry != nullptr) input.destination = CopyFileStateOf(*entry, destination, withTags);
    } else {
        input.destination = ReadCopyFileState(destination, withTags);
    }
    if (withTags && sourceState.exists) {
        // A large new file is copied first and its tag taken from the bytes
        // copied, so that it is read once; its lines follow as usual. A copy
        // that fails is made again in the usual order, which logs it.
        if (!dryRun_ && sourceState.size > buffer_.size() && !MakesUndoRecords() && CopiesWhateverTheTag(input)) {
            sourceFile.ScanWhileCopying();
            if (sourceFile.CopyTo(destination, destinationAttributes, report_)) {
                input.source.tag = sourceFile.ScannedTag();
                WriteLines(DecideCopy(input).lines, support::Format("Copy %s\n", name));
                JournalStep(destination);
                return true;
            }
        }
        input.source.tag = sourceFile.ReadVersionTag();
    }
    const CopyDecisionResult decision = DecideCopy(input);

    if (FailsFile(decision.action)) {
        WriteLines(decision.lines);
        // The requester names the cause by the last error.
        support::SetLastErrorCode(decision.action == CopyAction::FailMissingSource ? support::kErrNotFound
                                                                                    : support::kErrUnknown);
        return false;
    }
    if (!CopiesFile(decision.action)) {
        WriteLines(decision.lines);
        return true;
    }
    const bool overwrite = decision.action == CopyAction::Overwrite;
    if (dryRun_) {
        WriteLines(decision.lines);
        run_state::LogWarn("", overwrite ? "DRY Overwrite %s\n" : "DRY Copy %s\n", name);
        JournalStep(destination);
        return true;
    }
    WriteLines(decision.lines, support::Format(overwrite ? "Overwrite %s\n" : "Copy %s\n", name));
    // A file kept for restoring is brought back by the uninstall, not deleted.
    if (MakesUndoRecords() && journal::MakeUndoRecord(source, destination)) {
        flags_ &= ~(kCopyRecord | kCopyRecordOnce);
    }
    if (!CopyWithRetries(sourceFile, destination, destinationAttributes)) return false;
    JournalStep(destination);
    return true;
}

// The lines and the record of a file copied ahead of its turn: those of a
// new file copied in turn.
void CopyRun::CommitAhead(const FileAhead& file) {
    const std::string_view name = support::path::FilePart(file.destination);
    CopyDecisionInput input;
    input.flags = flags_;
    input.sourcePath = file.source;
    input.destinationName = name;
    input.source = CopyFileStateOf(*file.entry);
    if (UsesVersionTags(flags_, file.source)) input.source.tag = file.outcome->tag;
    WriteLines(DecideCopy(input).lines, support::Format("Copy %s\n", name));
    JournalStep(file.destination);
}

bool CopyRun::CopyWithRetries(support::win32::CopySource& source, const std::string& destination,
                              std::optional<std::uint32_t> destinationAttributes) {
    if (source.CopyTo(destination, destinationAttributes, report_)) return true;
    const std::string directory(support::path::PathPart(destination));
    if (!MakeFolderRecorded(directory, RecordsInJournal(flags_))) {
        run_state::LogError("", "MkDir %#S: %s", directory, support::LastErrorText());
        return false;
    }
    run_state::LogPlain(nullptr, "\nMkDir %#s\n", directory);
    if (source.CopyTo(destination, std::nullopt, report_)) return true;
    if (support::LastErrorCode() == support::kErrAccessDenied && IsWriteProtected(destination)) {
        run_state::LogPlain(nullptr, "is write protected\n");
        if (files::ClearReadOnlyAndHidden(destination) && source.CopyTo(destination, std::nullopt, report_)) {
            return true;
        }
    }
    run_state::LogError("", "Win32Err=%d\n", support::LastSystemError());
    return false;
}

void CopyRun::JournalStep(const std::string& path) {
    if (!RecordsInJournal(flags_)) return;
    if (dryRun_) {
        run_state::LogPlain(nullptr, "DRY AddUninstall 'copy' <- %#s\n", path);
    } else {
        // A path that cannot be recorded is logged there; the copy stands.
        journal::AddUninstall(journal::kKindCopy, path);
    }
    if ((flags_ & kCopyRecordOnce) != 0) flags_ &= ~(kCopyRecord | kCopyRecordOnce);
}

}  // namespace jobs::win32
