/*
 * Joins the file name onto the folder that jobs::win32::SystemDirectory reports and loads that
 * full path; an empty folder gives a null handle without trying a bare name.
 */
#include "diagnostics/win32/system_library.h"

#include <string>

#include "jobs/win32/system_paths.h"
#include "support/path_text.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace diagnostics::win32 {

support::win32::ModuleHandle LoadSystemLibrary(std::string_view fileName) {
    const std::string folder = jobs::win32::SystemDirectory();
    if (folder.empty()) return {};
    const std::string path = support::path::Join(folder, fileName);
    return support::win32::ModuleHandle(::LoadLibraryW(support::win32::Wide(path).c_str()));
}

}  // namespace diagnostics::win32
