#include "jobs/win32/shortcut.h"

#include "jobs/job.h"
#include "jobs/shortcut_request.h"
#include "jobs/win32/shell_link.h"
#include "jobs/win32/system_paths.h"
#include "journal/journal.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/error_codes.h"
#include "support/path_text.h"
#include "support/win32/files.h"

namespace jobs {

bool MakeShortcut(std::string_view linkName, std::string_view linkFolder, std::string_view targetFile,
                  std::string_view targetFolder) {
    std::string target = ShortcutTarget(run_state::ExpandText(targetFile), run_state::ExpandText(targetFolder));
    const std::string link =
        win32::AbsolutePath(ShortcutLink(run_state::ExpandText(linkName), run_state::ExpandText(linkFolder)));
    if (!IsAddressTarget(target)) target = win32::AbsolutePath(target);

    const std::string folder(support::path::PathPart(link));
    const bool folderIsNew = !support::files::Exists(folder);
    if (!support::files::MakeDirectoryWithParents(folder)) {
        run_state::LogError("", "Cannot create dir %s\n %s\n ", folder, support::LastErrorText());
        return true;
    }
    if (run_state::IsDryRun()) {
        run_state::LogWarn("", "DRY link %#s -> %#s\n", target, link);
        return true;
    }
    if (win32::CreateShellLink(target, link)) {
        journal::AddUninstall(journal::kKindCopy, link + ".lnk");
    } else {
        run_state::LogError("", "Cannot create softlink %#s -> %#s\n %s\n ", target, link, support::LastErrorText());
    }
    // Recorded after the link, so that the uninstall finds the link before
    // it takes the folder with everything in it. Only the link's own folder:
    // a parent made on the way (the maker's group) may be shared.
    if (folderIsNew) journal::AddUninstall(journal::kKindCopy, folder);
    return true;
}

}  // namespace jobs
