// The uninstall journal: what an installation recorded for its removal,
// one ";"-separated list per record kind below the product's registry key.
#pragma once

#include <string>
#include <string_view>

namespace journal {

// Record kinds.
inline constexpr const char* kKindCopy = "copy";
inline constexpr const char* kKindRegisterService = "registerservice";
inline constexpr const char* kKindRegKeyMachine = "reg-key-machine";
inline constexpr const char* kKindRegDirMachine = "reg-dir-machine";
inline constexpr const char* kKindRegKeyUser = "reg-key-user";
inline constexpr const char* kKindRegDirUser = "reg-dir-user";
// Folders that the installation created: removed after the "copy" items,
// and only when nothing else is left in them (the user's own files, or the
// files of another version or product that shares the folder).
inline constexpr const char* kKindCopyDir = "copy-dir";
// Machine keys that may be shared (a codec list, a file type): removed after
// the "reg-key-machine" values, and only when nothing else is left in them.
inline constexpr const char* kKindRegDirMachineEmpty = "reg-dir-machine-empty";
// The installed files that an undo record may restore: the uninstall brings
// back no other file, whatever a record below the program folder names.
inline constexpr const char* kKindUndoFile = "undo-file";

// "SOFTWARE\Quorin\<main name>\<path version>" (machine part of the registry).
std::string ProductKey();
// The product key joined with "uninstall-path".
std::string JournalKey();

// Adds one item to a record kind (real runs only; callers write their
// "DRY AddUninstall" line themselves). An item already recorded is not
// repeated. An item that the list cannot hold whole (IsStorableItem) is
// refused with an error line.
bool AddUninstall(std::string_view kind, std::string_view item);
// The ";"-separated items of a kind; empty when nothing was recorded.
std::string ReadJournal(std::string_view kind);
// AddUninstall keeps what it read of the journal for the rest of the run;
// whoever changes the journal key behind its back (deleting the product
// key) drops that knowledge here.
void ResetJournalCache();

}  // namespace journal
