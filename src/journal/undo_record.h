// Undo records: a copy of each file that an update replaced, kept below
// the program directory, so that the uninstall can bring it back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/version_tag.h"

namespace journal {

struct UndoRecord {
    support::VersionTriple oldVersion;  // OVER, OREV, OREL: the saved file
    support::VersionTriple newVersion;  // NVER, NREV, NREL: what replaced it last
    std::string file;                   // FILE: the installed file's full path
};

// Called just before `installedFile` is overwritten by `newFile` in a real
// run (copy flag 0x4000, undo recording on). True when a record for the
// installed file exists after the call.
bool MakeUndoRecord(const std::string& newFile, const std::string& installedFile);
std::optional<UndoRecord> ReadUndoRecord(const std::string& installedFile);
bool WriteUndoRecord(const UndoRecord& record);
// The function of the "Redo" job: restores every recorded file.
bool RestoreUndoRecords();

}  // namespace journal
