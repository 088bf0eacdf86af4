#include "journal/undo_record.h"

#include <vector>

#include "journal/journal.h"
#include "journal/journal_parts.h"
#include "journal/undo_record_text.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/error_codes.h"
#include "support/path_text.h"
#include "support/win32/files.h"
#include "support/win32/version_tag_file.h"

namespace journal {
namespace {

namespace files = support::files;
using support::VersionTriple;

constexpr const char* kUndoRoot = "%k19\\uii";
constexpr const char* kSavedFileName = "file";
constexpr const char* kRecordTextName = "ops.txt";

std::string RecordDirectory(const std::string& installedFile) {
    return support::path::Join(run_state::ExpandText(kUndoRoot), UndoRecordName(installedFile));
}

// None when the directory or its text is missing, or the text does not parse.
std::optional<UndoRecord> ReadRecordIn(const std::string& directory) {
    return ReadUndoRecordFile(support::path::Join(directory, kRecordTextName), files::ReadWholeFile);
}

// The journal key is writable by administrators only, unlike a program
// folder on a data drive: the restore trusts the journal, not the folder.
// A file that cannot be listed there is recorded for deletion instead.
bool RecordReplacedFile(const std::string& installedFile) {
    return AddUninstall(kKindUndoFile, installedFile);
}

}  // namespace

bool MakeUndoRecord(const std::string& newFile, const std::string& installedFile) {
    if (newFile.empty() || installedFile.empty() || !files::Exists(installedFile)) return false;
    // Files without version tags are never saved: nothing could tell later
    // whether the file on disk is still the one the setup put there.
    const std::optional<VersionTriple> newVersion = support::win32::ReadVersionTag(newFile);
    const std::optional<VersionTriple> installedVersion = support::win32::ReadVersionTag(installedFile);
    if (!newVersion || !installedVersion) return false;
    const VersionTriple& n = *newVersion;
    const VersionTriple& i = *installedVersion;

    if (std::optional<UndoRecord> record = ReadUndoRecord(installedFile)) {
        const VersionTriple& last = record->newVersion;
        if (last != i) {
            // Someone else replaced the file since: the saved one is no longer
            // what this update takes away.
            run_state::LogPlain(nullptr, "Ignore UndoRecord: %#S\n file: %d,%d,%d\n last: %d,%d,%d\n", installedFile,
                                i.major, i.minor, i.release, last.major, last.minor, last.release);
            return RecordReplacedFile(installedFile);
        }
        run_state::LogPlain(nullptr, "Update UndoRecord: %#S\n from: %d,%d,%d\n to  : %d,%d,%d\n", installedFile,
                            i.major, i.minor, i.release, n.major, n.minor, n.release);
        // The saved file stays the one from before the first update. A record
        // that cannot be rewritten still restores that file: tolerated.
        record->newVersion = n;
        WriteUndoRecord(*record);
        return RecordReplacedFile(installedFile);
    }

    const std::string directory = RecordDirectory(installedFile);
    if (!files::MakeDirectoryWithParents(directory)) {
        run_state::LogError("", "MkDir %#S: %s", directory, support::LastErrorText());
        return false;
    }
    const std::string savedFile = support::path::Join(directory, kSavedFileName);
    if (!files::Copy(installedFile, savedFile, files::CopyMode::Overwrite)) {
        run_state::LogError("", "Copy %#S -> %#S: %s", installedFile, savedFile, support::LastErrorText());
        return false;
    }
    run_state::LogPlain(nullptr, "New UndoRecord: %#S\n Old: %d,%d,%d\n New: %d,%d,%d\n", installedFile, i.major,
                        i.minor, i.release, n.major, n.minor, n.release);
    // Without its text the saved file would never be restored: the caller
    // must then record the file for deletion as usual.
    return WriteUndoRecord({i, n, installedFile}) && RecordReplacedFile(installedFile);
}

std::optional<UndoRecord> ReadUndoRecord(const std::string& installedFile) {
    return ReadRecordIn(RecordDirectory(installedFile));
}

bool WriteUndoRecord(const UndoRecord& record) {
    const std::string directory = RecordDirectory(record.file);
    if (!files::MakeDirectoryWithParents(directory)) {
        run_state::LogError("", "Cannot create dir %#s\n", directory);
        return false;
    }
    const std::string textFile = support::path::Join(directory, kRecordTextName);
    if (!files::WriteWholeFile(textFile, UndoRecordText(record))) {
        run_state::LogError("", "Cannot create file %#s\n", textFile);
        return false;
    }
    return true;
}

bool RestoreUndoRecords() {
    const std::string root = run_state::ExpandText(kUndoRoot);
    std::vector<files::DirectoryEntry> entries;
    // No undo root: nothing was ever replaced.
    if (!files::ListDirectory(root, entries)) return true;
    const bool dry = run_state::IsDryRun();
    const KindIndex recordedFiles(std::vector<std::string>{ReadJournal(kKindUndoFile)});
    for (const files::DirectoryEntry& entry : entries) {
        if (!entry.IsDirectory()) continue;
        const std::string directory = support::path::Join(root, entry.name);
        const std::optional<UndoRecord> record = ReadRecordIn(directory);
        if (!record) continue;
        const UndoRestoreCheck check = CheckUndoRestore(entry.name, record->file, recordedFiles.Contains(record->file));
        if (check != UndoRestoreCheck::Restore) {
            run_state::LogWarn("", "Skip UndoRecord %#s -> %#s: %s\n", directory, record->file,
                               UndoRestoreCheckName(check));
            continue;
        }
        if (dry) {
            run_state::LogPlain(nullptr, "Skip Restore file %#s\n", record->file);
            continue;
        }
        run_state::LogPlain(nullptr, "Restore file %#s\n", record->file);
        const std::string savedFile = support::path::Join(directory, kSavedFileName);
        // The copy keeps the saved file's time, so that a later version
        // check by time sees the old file as old.
        if (!files::Copy(savedFile, record->file, files::CopyMode::Overwrite)) {
            run_state::LogError("", "Copy %#S -> %#S: %s", savedFile, record->file, support::LastErrorText());
        }
    }
    return true;
}

}  // namespace journal
