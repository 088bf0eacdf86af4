/*
 * Turns undo records into the text of their "ops.txt" and back, and decides whether a record that
 * was found may be restored. UndoRecordText writes each version field as a signed number and the
 * path with %#s. ReadUndoRecordFile parses the file against kUndoRecordTemplate, whose slot order
 * the local enum follows, and casts the numbers back to unsigned. CheckUndoRestore ties a record
 * both to the journal and to the folder name made from its path.
 */
#include "journal/undo_record_text.h"

#include <algorithm>
#include <cstdint>

#include "support/format.h"

namespace journal {
namespace {

// Slots of kUndoRecordTemplate.
enum UndoRecordSlot : std::size_t { kOver, kOrev, kOrel, kNver, kNrev, kNrel, kFile, kRest, kSlotCount };

// Versions are written as signed numbers, the way the parser reads them.
std::int32_t Written(std::uint32_t field) { return static_cast<std::int32_t>(field); }
std::uint32_t Read(const run_state::ArgsParse& parse, std::size_t slot) {
    return static_cast<std::uint32_t>(parse.slot(slot).number);
}

}  // namespace

std::string UndoRecordName(std::string_view installedFile) {
    std::string name(installedFile);
    std::replace_if(name.begin(), name.end(), [](char c) { return c == ':' || c == '\\' || c == '/'; }, '-');
    return name;
}

const char* UndoRestoreCheckName(UndoRestoreCheck check) {
    switch (check) {
        case UndoRestoreCheck::Restore: return "restore";
        case UndoRestoreCheck::NotRecorded: return "not recorded";
        case UndoRestoreCheck::NameMismatch: return "name mismatch";
    }
    // Reached only for a value that is none of the enum's three.
    return "unknown";
}

UndoRestoreCheck CheckUndoRestore(std::string_view directoryName, std::string_view file, bool fileRecorded) {
    // The journal check comes first: an empty path, or one the journal lacks, is NotRecorded even
    // when the folder name would match.
    if (file.empty() || !fileRecorded) return UndoRestoreCheck::NotRecorded;
    if (UndoRecordName(file) != directoryName) return UndoRestoreCheck::NameMismatch;
    return UndoRestoreCheck::Restore;
}

std::string UndoRecordText(const UndoRecord& record) {
    const support::VersionTriple& o = record.oldVersion;
    const support::VersionTriple& n = record.newVersion;
    return support::Format("OVER=%d OREV=%d OREL=%d\nNVER=%d NREV=%d NREL=%d\nFILE=%#s\n", Written(o.major),
                           Written(o.minor), Written(o.release), Written(n.major), Written(n.minor),
                           Written(n.release), record.file);
}

std::optional<UndoRecord> ReadUndoRecordFile(const std::string& path, const run_state::ArgsFileReader& reader) {
    // No sink, and the quiet flag that ReadArgsFile passes, keep parse problems out of the
    // messages; any failure gives no record.
    const auto parse = run_state::ReadArgsFile(path, reader, kUndoRecordTemplate, kSlotCount, nullptr);
    if (!parse) return std::nullopt;
    UndoRecord record;
    record.oldVersion = {Read(*parse, kOver), Read(*parse, kOrev), Read(*parse, kOrel)};
    record.newVersion = {Read(*parse, kNver), Read(*parse, kNrev), Read(*parse, kNrel)};
    record.file = parse->slot(kFile).text;
    return record;
}

}  // namespace journal
