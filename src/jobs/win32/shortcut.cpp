/*
 * Makes one shortcut. The four texts are expanded and combined into target and link paths, the
 * link's folder is made and recorded, and the link is written through CreateShellLink and recorded
 * as a copied file for the uninstall. Every failure is logged and the function still returns true.
 */
#include "jobs/win32/shortcut.h"

#include "jobs/job.h"
#include "jobs/shortcut_request.h"
#include "jobs/win32/shell_link.h"
#include "jobs/win32/recorded_folder.h"
#include "jobs/win32/system_paths.h"
#include "journal/journal.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/error_codes.h"
#include "support/path_text.h"

namespace jobs {

bool MakeShortcut(std::string_view linkName, std::string_view linkFolder, std::string_view targetFile,
                  std::string_view targetFolder) {
    std::string target = ShortcutTarget(run_state::ExpandText(targetFile), run_state::ExpandText(targetFolder));
    const std::string link =
        win32::AbsolutePath(ShortcutLink(run_state::ExpandText(linkName), run_state::ExpandText(linkFolder)));
    // Addresses stay as written; only file targets become absolute, so the link points to a full
    // path.
    if (!IsAddressTarget(target)) target = win32::AbsolutePath(target);

    if (run_state::IsDryRun()) {
        run_state::LogWarn("", "DRY link %#s -> %#s\n", target, link);
        return true;
    }
    // Every folder made here is recorded as one that goes only when it is
    // empty: the maker's group may hold the links of other products.
    const std::string folder(support::path::PathPart(link));
    // When the folder cannot be made, writing the link is not tried.
    if (!MakeFolderRecorded(folder, true)) {
        run_state::LogError("", "Cannot create dir %s\n %s\n ", folder, support::LastErrorText());
        return true;
    }
    if (win32::CreateShellLink(target, link)) {
        // The record includes the ".lnk" that CreateShellLink appends, which is the name the file
        // really has.
        journal::AddUninstall(journal::kKindCopy, link + ".lnk");
    } else {
        run_state::LogError("", "Cannot create softlink %#s -> %#s\n %s\n ", target, link, support::LastErrorText());
    }
    return true;
}

}  // namespace jobs
