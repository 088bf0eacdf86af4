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

// "SOFTWARE\Quorin\<main name>\<path version>" (machine part of the registry).
std::string ProductKey();
// The product key joined with "uninstall-path".
std::string JournalKey();

// Adds one item to a record kind (real runs only; callers write their
// "DRY AddUninstall" line themselves). An item already recorded is not
// repeated.
bool AddUninstall(std::string_view kind, std::string_view item);
// The ";"-separated items of a kind; empty when nothing was recorded.
std::string ReadJournal(std::string_view kind);
// AddUninstall keeps what it read of the journal for the rest of the run;
// whoever changes the journal key behind its back (deleting the product
// key) drops that knowledge here.
void ResetJournalCache();

}  // namespace journal
