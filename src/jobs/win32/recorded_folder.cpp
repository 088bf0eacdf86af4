#include "jobs/win32/recorded_folder.h"

#include <cstdint>
#include <set>
#include <vector>

#include "jobs/folder_chain.h"
#include "journal/journal.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "support/error_codes.h"
#include "support/win32/files.h"

namespace jobs {
namespace {

namespace files = support::files;

// The folders a dry run said it would make: its later jobs find them "made".
std::set<std::string>& DryMadeFolders() {
    static std::set<std::string> folders;
    return folders;
}

}  // namespace

bool MakeFolderRecorded(const std::string& path, bool record) {
    if (run_state::IsDryRun()) {
        std::set<std::string>& made = DryMadeFolders();
        const auto present = [&made](const std::string& folder) {
            return made.count(folder) != 0 || files::Exists(folder);
        };
        for (const std::string& folder : MissingFolders(path, present)) {
            made.insert(folder);
            if (record) run_state::LogPlain(nullptr, "DRY AddUninstall 'copy-dir' <- %#s\n", folder);
        }
        return true;
    }
    const std::vector<std::string> missing = MissingFolders(path, files::Exists);
    const bool made = files::MakeDirectoryWithParents(path);
    if (!record) return made;
    // The parents made before a failure are recorded as well; the caller
    // still learns the cause of the failure.
    const std::uint32_t failure = support::LastSystemError();
    for (const std::string& folder : missing) {
        if (files::IsDirectory(folder)) journal::AddUninstall(journal::kKindCopyDir, folder);
    }
    if (!made) support::SetLastErrorFromSystem(failure);
    return made;
}

}  // namespace jobs
