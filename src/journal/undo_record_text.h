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

// The contents of "ops.txt".
std::string UndoRecordText(const UndoRecord& record);

// Reads a record's "ops.txt"; none when it cannot be read or does not
// parse. Keys missing from the file leave their fields 0 or empty.
std::optional<UndoRecord> ReadUndoRecordFile(const std::string& path, const run_state::ArgsFileReader& reader);

}  // namespace journal
