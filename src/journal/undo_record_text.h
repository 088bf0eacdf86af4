// The text side of undo records: the record directory's name and the
// "ops.txt" that holds the two versions and the installed file's path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "journal/undo_record.h"
#include "run_state/args_file.h"

namespace journal {

// The keys of "ops.txt", read with the argument parser; REST takes whatever
// a later version of the setup may have added.
inline constexpr const char* kUndoRecordTemplate =
    "OVER/N/K, OREV/N/K, OREL/N/K, NVER/N/K, NREV/N/K, NREL/N/K, FILE/K, REST/F";

// The installed file's full path made into one directory name: every ":",
// "\" and "/" becomes "-" ("D:\Programs\a.dll" -> "D--Programs-a.dll").
std::string UndoRecordName(std::string_view installedFile);

// Whether the uninstall may restore a record found in the folder named
// `directoryName`, whose "ops.txt" names `file`: only a file that the
// installation recorded as replaced (`fileRecorded`, from the journal), and
// only from the folder made from that file's path. Anyone who can write below the
// program folder can plant a record; it must not reach any other file.
enum class UndoRestoreCheck {
    Restore,
    NotRecorded,   // the installation never replaced this file
    NameMismatch,  // the folder is not the one made from the file's path
};
const char* UndoRestoreCheckName(UndoRestoreCheck check);
UndoRestoreCheck CheckUndoRestore(std::string_view directoryName, std::string_view file, bool fileRecorded);

// The contents of "ops.txt".
std::string UndoRecordText(const UndoRecord& record);

// Reads a record's "ops.txt"; none when it cannot be read or does not
// parse. Keys missing from the file leave their fields 0 or empty.
std::optional<UndoRecord> ReadUndoRecordFile(const std::string& path, const run_state::ArgsFileReader& reader);

}  // namespace journal
