// The removal job: deletes files and directory trees (the uninstall's
// "copy" list, outdated plug-in files) or registry keys and values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "jobs/job.h"

namespace uninstall {

enum class RemoveKind {
    Files = 0,         // files and directories with all their contents
    Registry = 1,      // registry keys or values
    EmptyFolders = 2,  // folders, each only when nothing is left in it
};

// The registry selector of a registry removal.
enum RemoveRegistrySelector : std::uint32_t {
    kRemoveRegistryKeys = 0x1,        // whole keys; clear: single values
    kRemoveRegistryOnlyEmpty = 0x2,   // with kRemoveRegistryKeys: only keys without values and subkeys
    kRemoveRegistryUser = 0x1000,     // HKEY_CURRENT_USER; clear: HKEY_LOCAL_MACHINE
    kRemoveRegistryMachine = 0x2000,  // says "machine" to a reader; only the user bit is tested
};

class T_RemoveJob final : public jobs::T_Job {
public:
    // `items` is a ";"-separated list and `pattern` a wildcard pattern, both
    // %k-expanded when the job runs.
    T_RemoveJob(RemoveKind kind, std::uint32_t selector, bool stopOnError, std::string description, std::string items,
                std::string pattern, int weight);

    // The description; "\n\t" and the items when there are any; "/" and the
    // pattern when there is one.
    std::string Describe() const override;
    bool Execute(jobs::T_JobProgress& progress) override;
    // The number of items; a given weight of at least 1 when there is at
    // most one.
    int Weight() const override;

private:
    bool RemoveFiles(jobs::T_JobProgress& progress) const;
    bool RemoveEmptyFolders(jobs::T_JobProgress& progress) const;
    bool RemoveRegistryEntries(jobs::T_JobProgress& progress) const;

    RemoveKind kind_;
    std::uint32_t selector_;
    bool stopOnError_;
    std::string description_;
    std::string items_;
    std::string pattern_;
    int weight_;
};

// Each makes no job for a list without items. With `stopOnError` a failed
// file deletion asks the user and fails the job; otherwise it is logged.
// A non-empty `pattern` removes only the matching files of a directory
// tree and keeps its directories.
std::unique_ptr<T_RemoveJob> MakeRemoveJob(std::string description, std::string items, int weight, bool stopOnError,
                                           std::string pattern = {});
// Folders deepest first, each only when it is empty; what stays is logged.
std::unique_ptr<T_RemoveJob> MakeEmptyFolderRemoveJob(std::string description, std::string items);
std::unique_ptr<T_RemoveJob> MakeRegistryRemoveJob(std::string description, std::string items, std::uint32_t selector);
std::unique_ptr<T_RemoveJob> MakeRegistryRemoveJob(std::string description, std::string items, std::uint32_t selector,
                                                   int weight);

}  // namespace uninstall
