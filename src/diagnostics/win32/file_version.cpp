/*
 * Reads a module's fixed version resource through the system version API into four parts, all zero
 * on any failure, and asks the files layer for the program's own path.
 */
#include "diagnostics/win32/file_version.h"

#include <vector>

#include "support/win32/files.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace diagnostics::win32 {

FileVersion FileVersionOf(const std::string& path) {
    const std::wstring file = support::win32::Wide(path);
    DWORD unused = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &unused);
    if (size == 0) return {};
    std::vector<char> data(size);
    if (!::GetFileVersionInfoW(file.c_str(), 0, size, data.data())) return {};
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &length) || !info ||
        length < sizeof(VS_FIXEDFILEINFO)) {
        return {};
    }
    // The MS word holds the first two parts, high half first; MS 0x00010002 with LS 0x00030004
    // gives 1.2.3.4.
    return {HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS), HIWORD(info->dwFileVersionLS),
            LOWORD(info->dwFileVersionLS)};
}

std::string ProgramPath() {
    std::string path;
    return support::files::OwnProgramPath(path) ? path : std::string();
}

}  // namespace diagnostics::win32
