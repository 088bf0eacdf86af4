/*
 * Carries out T_RemoveJob on Windows. Each job expands its ";"-separated items when it runs, asks
 * the file system or registry about each item, and acts on what DecideRemoval returns. Files jobs
 * go in recording order and delete files, whole trees, or only the pattern-matching files of a
 * tree. Empty-folder jobs and only-empty registry key jobs go deepest first and keep anything that
 * still has content. A dry run only logs. Only a failed file deletion with stopOnError fails a
 * job; every other failure is logged and the job goes on.
 */
#include "uninstall/remove_job.h"

#include <vector>

#include "jobs/error_requester.h"
#include "jobs/path_list.h"
#include "journal/item_list.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/requesters.h"
#include "run_state/variables.h"
#include "support/error_codes.h"
#include "support/path_text.h"
#include "support/wildcard.h"
#include "support/win32/files.h"
#include "support/win32/registry.h"
#include "uninstall/removal_decision.h"

namespace uninstall {
namespace {

namespace files = support::files;
namespace registry = support::registry;

// Text ids of the variable table. StepText fills the "%s" of the delete texts with the path or
// key. The processing-error text is formatted with the path, the error detail, the code and an
// empty string.
constexpr int kTextProcessingError = 103;
constexpr int kTextDeleteDirectory = 112;
constexpr int kTextDeleteFile = 113;
constexpr int kTextDeleteRegistryKey = 114;
constexpr int kTextDeleteRegistryValue = 115;

// A text of the table with a "%s" for the object at hand.
std::string StepText(int textId, const std::string& object) {
    return run_state::FormatVariables(run_state::GetVariableText(textId), object);
}

// An empty pattern means the whole tree, so logs show "*" rather than an empty bracket pair.
std::string ShownPattern(const std::string& pattern) { return pattern.empty() ? "*" : pattern; }

// The list is expanded before it is split, so a variable that expands to "a;b" gives two items.
// MakeIfItems, Weight and each Remove method call this anew, so each reads the variables as they
// stand at that moment.
std::vector<std::string> ExpandedItems(const std::string& items) {
    return jobs::SplitPathList(run_state::ExpandText(items));
}

// Built from attributes already in hand, such as a directory listing's, so no further query is
// made; exists is always true here.
PathFacts FactsOf(std::uint32_t attributes) {
    return {true, (attributes & files::kAttributeDirectory) != 0, (attributes & files::kAttributeReparsePoint) != 0};
}

// What the file system says of a path, asked once; its attributes stay
// with the caller.
PathFacts FactsOf(const std::string& path, std::uint32_t& attributes) {
    // A failed query is treated as a missing path, whatever the reason.
    if (!files::GetAttributes(path, attributes)) return {};
    return FactsOf(attributes);
}

// A link recorded as a folder of the installation (the user moved the
// folder elsewhere and left a junction): the link goes, the folder it
// points at is never entered. With a pattern nothing of it is taken.
void RemoveLink(const std::string& path, const std::string& pattern) {
    // With a pattern only matching files are ever taken, so the link itself stays as well.
    if (!pattern.empty()) {
        run_state::LogPlain(nullptr, "%#s is a link - not entered\n", path);
    } else if (files::RemoveEmptyDirectory(path)) {
        run_state::LogPlain(nullptr, "%#s is a link - unlinked, not entered\n", path);
    } else {
        run_state::LogWarn("", "removedir_rekrusive %#s [%s]: %s\n", path, ShownPattern(pattern),
                           support::LastErrorText());
    }
}

// A folder that cannot be listed counts as not empty, so it is kept and logged as kept.
bool IsEmptyFolder(const std::string& path) {
    std::vector<files::DirectoryEntry> entries;
    return files::ListDirectory(path, entries) && entries.empty();
}

// Both enumerations must succeed and come back empty; a key that cannot be read counts as not
// empty and is kept. Values are not enumerated once subkeys are found.
bool IsEmptyKey(registry::Root root, const std::string& key) {
    std::vector<std::string> subKeys;
    std::vector<registry::ValueEntry> values;
    return registry::EnumerateSubKeys(root, key, subKeys) && subKeys.empty() &&
           registry::EnumerateValues(root, key, values) && values.empty();
}

// Takes the matching files of a tree and keeps everything else; linked
// directories are not entered, so nothing outside the tree is touched.
// Goes on after a failure and reports the last one.
bool RemoveMatchingFiles(const std::string& directory, const std::string& pattern) {
    std::vector<files::DirectoryEntry> entries;
    // A directory that cannot be listed counts as a failure of that whole subtree.
    if (!files::ListDirectory(directory, entries)) return false;
    bool removedAll = true;
    for (const files::DirectoryEntry& entry : entries) {
        const std::string child = support::path::Join(directory, entry.name);
        bool removed = true;
        // FactsOf(attributes) never yields Missing here. A linked directory gives Link and matches
        // neither branch, so it is neither entered nor removed.
        const Removal removal = DecideRemoval(FactsOf(entry.attributes));
        if (removal == Removal::Tree) {
            // Subdirectories are entered but never removed, even when nothing is left in them
            // afterwards.
            removed = RemoveMatchingFiles(child, pattern);
        } else if (removal == Removal::File && support::matchWildcard(pattern, entry.name)) {
            // The listing gave the attributes: only a protected file is changed first.
            removed = ((entry.attributes & files::kWriteProtection) == 0 ||
                       files::SetAttributes(child, entry.attributes & ~files::kWriteProtection)) &&
                      files::RemoveFile(child);
        }
        // The removal runs before this check, so one failed entry never skips the later ones;
        // removedAll only remembers that something failed.
        removedAll = removedAll && removed;
    }
    return removedAll;
}

// A directory without write permission is left whole, contents included.
// `attributes` are the directory's, as the caller examined it.
bool RemoveTree(const std::string& directory, std::uint32_t attributes, const std::string& pattern) {
    // Tested on the attributes the caller already read. Setting access denied gives the caller's
    // warning a reason to print.
    if ((attributes & files::kAttributeReadOnly) != 0) {
        support::SetLastErrorCode(support::kErrAccessDenied);
        return false;
    }
    // Without a pattern the whole tree goes in one call. With a pattern, RemoveMatchingFiles walks
    // it and keeps every directory.
    if (pattern.empty()) return files::RemoveDirectoryTree(directory);
    return RemoveMatchingFiles(directory, pattern);
}

std::unique_ptr<T_RemoveJob> MakeIfItems(RemoveKind kind, std::uint32_t selector, bool stopOnError,
                                         std::string description, std::string items, std::string pattern, int weight) {
    // The items are expanded here only to test for emptiness. The job keeps the unexpanded text
    // and expands it again when it runs.
    if (ExpandedItems(items).empty()) return nullptr;
    return std::make_unique<T_RemoveJob>(kind, selector, stopOnError, std::move(description), std::move(items),
                                         std::move(pattern), weight);
}

}  // namespace

T_RemoveJob::T_RemoveJob(RemoveKind kind, std::uint32_t selector, bool stopOnError, std::string description,
                         std::string items, std::string pattern, int weight)
    : kind_(kind),
      selector_(selector),
      stopOnError_(stopOnError),
      description_(std::move(description)),
      items_(std::move(items)),
      pattern_(std::move(pattern)),
      weight_(weight) {}

std::string T_RemoveJob::Describe() const {
    std::string text = run_state::ExpandText(description_);
    const std::string items = run_state::ExpandText(items_);
    if (!items.empty()) text += "\n\t" + items;
    const std::string pattern = run_state::ExpandText(pattern_);
    if (!pattern.empty()) text += "/" + pattern;
    return text;
}

int T_RemoveJob::Weight() const {
    const int count = static_cast<int>(ExpandedItems(items_).size());
    // Items "a" with weight_ 5 give 5. Items "a;b;c" give 3, whatever weight_ is. No items with
    // weight_ 0 give 0.
    return count <= 1 && weight_ >= 1 ? weight_ : count;
}

bool T_RemoveJob::Execute(jobs::T_JobProgress& progress) {
    switch (kind_) {
        case RemoveKind::Files: return RemoveFiles(progress);
        case RemoveKind::Registry: return RemoveRegistryEntries(progress);
        case RemoveKind::EmptyFolders: return RemoveEmptyFolders(progress);
    }
    // Reached only for a value outside the enumeration, which counts as success.
    return true;
}

bool T_RemoveJob::RemoveFiles(jobs::T_JobProgress& progress) const {
    const std::vector<std::string> items = ExpandedItems(items_);
    // Items and pattern are expanded once, so the whole job works from one snapshot of the
    // variables.
    const std::string pattern = run_state::ExpandText(pattern_);
    const bool dry = run_state::IsDryRun();
    const int count = static_cast<int>(items.size());
    bool result = true;
    // In recording order: a directory recorded before its files takes them
    // along, and the files are then reported missing.
    for (int i = 0; i < count; ++i) {
        // Set before any skip, so missing items still advance the progress.
        progress.SetStep(i, count);
        const std::string& path = items[i];
        std::uint32_t attributes = 0;
        // The attributes are kept so that RemoveTree can test the read-only bit without asking
        // again.
        const Removal removal = DecideRemoval(FactsOf(path, attributes));
        if (removal == Removal::Missing) {
            // A missing path is only a warning, even with stopOnError, and never fails the job.
            run_state::LogWarn("", "%#s is not exists\n", path);
            continue;
        }
        // Both Tree and Link take this branch and show the directory text.
        if (removal != Removal::File) {
            progress.SetText(StepText(kTextDeleteDirectory, path));
            if (dry) {
                // The dry-run line is the same for links and trees, and names the pattern either
                // way.
                run_state::LogPlain(nullptr, "DRY: removedir_rekrusive %#s [%s]\n", path, ShownPattern(pattern));
            } else if (removal == Removal::Link) {
                RemoveLink(path, pattern);
            } else if (!RemoveTree(path, attributes, pattern)) {
                // Tolerated: what cannot be removed stays behind, the uninstall goes on.
                run_state::LogWarn("", "removedir_rekrusive %#s [%s]: %s\n", path, ShownPattern(pattern),
                                   support::LastErrorText());
            }
            continue;
        }
        progress.SetText(StepText(kTextDeleteFile, path));
        if (dry) {
            run_state::LogPlain(nullptr, "DRY: remove %#s\n", path);
        } else if (!files::RemoveFile(path)) {
            if (stopOnError_) {
                // The remaining items are still removed; the job fails at its end.
                result = false;
                // Read straight after the failed deletion, before the formatting and the requester
                // can change it.
                const std::int32_t code = support::LastErrorCode();
                run_state::AskOk(run_state::FormatVariables(run_state::GetVariableText(kTextProcessingError), path,
                                                            jobs::ErrorDetailText(code), code, ""));
            } else {
                // Without stopOnError a failed file only yields a warning with the system's error
                // text.
                run_state::LogWarn("", "remove %#s: %s\n", path, support::LastErrorText());
            }
        }
    }
    return result;
}

bool T_RemoveJob::RemoveEmptyFolders(jobs::T_JobProgress& progress) const {
    // A child folder is removed before its parent is tested: "a\b" goes first, so "a" can then be
    // empty.
    const std::vector<std::string> items = DeepestFirst(ExpandedItems(items_));
    const bool dry = run_state::IsDryRun();
    const int count = static_cast<int>(items.size());
    // What stays (the user's files, another product's) is only logged.
    for (int i = 0; i < count; ++i) {
        progress.SetStep(i, count);
        const std::string& path = items[i];
        std::uint32_t attributes = 0;
        const Removal removal = DecideRemoval(FactsOf(path, attributes));
        // A path that is now a file is only warned about, never deleted.
        if (removal == Removal::Missing || removal == Removal::File) {
            run_state::LogWarn("", "%#s is not exists\n", path);
            continue;
        }
        progress.SetText(StepText(kTextDeleteDirectory, path));
        if (dry) {
            // A dry run does not test for emptiness, so it logs every existing folder as if
            // removed.
            run_state::LogPlain(nullptr, "DRY: removedir %#s\n", path);
        } else if (removal == Removal::Link) {
            // An empty pattern makes RemoveLink try to unlink, without looking at the folder
            // behind it.
            RemoveLink(path, "");
        } else if (!IsEmptyFolder(path)) {
            run_state::LogPlain(nullptr, "%#s is not empty - kept\n", path);
        } else if (!files::RemoveEmptyDirectory(path)) {
            run_state::LogWarn("", "removedir %#s: %s\n", path, support::LastErrorText());
        }
    }
    return true;
}

bool T_RemoveJob::RemoveRegistryEntries(jobs::T_JobProgress& progress) const {
    // A selector of 0 also means the machine root and single values.
    const registry::Root root = (selector_ & kRemoveRegistryUser) != 0 ? registry::Root::User : registry::Root::Machine;
    const bool keys = (selector_ & kRemoveRegistryKeys) != 0;
    // Keys that go only when empty are visited below their parents.
    const bool onlyEmpty = keys && (selector_ & kRemoveRegistryOnlyEmpty) != 0;
    const std::vector<std::string> items =
        onlyEmpty ? DeepestFirst(ExpandedItems(items_)) : ExpandedItems(items_);
    const bool dry = run_state::IsDryRun();
    const int count = static_cast<int>(items.size());
    // Registry removals never fail the job: what stays is logged.
    for (int i = 0; i < count; ++i) {
        progress.SetStep(i, count);
        const std::string& item = items[i];
        if (keys) {
            progress.SetText(StepText(kTextDeleteRegistryKey, item));
            if (dry) {
                run_state::LogPlain(nullptr, "DRY: IDL_RegisteryRemoveDir %#s\n", item);
            } else if (onlyEmpty && !registry::KeyExists(root, item)) {
                run_state::LogWarn("", "%#s is not exists\n", item);
            } else if (onlyEmpty && !IsEmptyKey(root, item)) {
                run_state::LogPlain(nullptr, "%#s is not empty - kept\n", item);
            } else if (!registry::DeleteKeyTree(root, item)) {
                run_state::LogWarn("", "IDL_RegisteryRemoveDir %#s: %s\n", item, "");
            }
        } else {
            progress.SetText(StepText(kTextDeleteRegistryValue, item));
            if (dry) {
                run_state::LogPlain(nullptr, "DRY: IDL_RegisteryRemoveValue %#s\n", item);
                continue;
            }
            // Each value item is split into its key and value name; a dry run never gets this far.
            const journal::RegistryValueItem value = journal::SplitRegistryValueItem(item);
            if (!registry::DeleteValue(root, value.key, value.name)) {
                run_state::LogWarn("", "IDL_RegisteryRemoveValue %#s: %s\n", item, "");
            }
        }
    }
    return true;
}

std::unique_ptr<T_RemoveJob> MakeRemoveJob(std::string description, std::string items, int weight, bool stopOnError,
                                           std::string pattern) {
    // Files jobs ignore the selector, so 0 is passed.
    return MakeIfItems(RemoveKind::Files, 0, stopOnError, std::move(description), std::move(items), std::move(pattern),
                       weight);
}

std::unique_ptr<T_RemoveJob> MakeEmptyFolderRemoveJob(std::string description, std::string items) {
    // Never stops on error and takes no pattern. Weight 0 makes Weight return the item count.
    return MakeIfItems(RemoveKind::EmptyFolders, 0, false, std::move(description), std::move(items), {}, 0);
}

std::unique_ptr<T_RemoveJob> MakeRegistryRemoveJob(std::string description, std::string items, std::uint32_t selector) {
    // Weight 0 makes Weight report the item count, even for a single item.
    return MakeRegistryRemoveJob(std::move(description), std::move(items), selector, 0);
}

std::unique_ptr<T_RemoveJob> MakeRegistryRemoveJob(std::string description, std::string items, std::uint32_t selector,
                                                   int weight) {
    // Registry jobs never stop on error and take no pattern.
    return MakeIfItems(RemoveKind::Registry, selector, false, std::move(description), std::move(items), {}, weight);
}

}  // namespace uninstall
