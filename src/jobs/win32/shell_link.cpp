/*
 * Writes shell shortcut files through the shell's IShellLinkW object and saves them through its
 * IPersistFile interface, inside a COM apartment. Every COM result goes through Succeeded, which
 * turns a failing HRESULT into the support library's last error, so callers stop at the first
 * failing step. DescribeTarget sets the path, plus either an icon or a working directory,
 * depending on whether the target is a browser address. BrowserProgram supplies that icon from the
 * ".html" file association.
 */
#include "jobs/win32/shell_link.h"

#include "jobs/shortcut_request.h"
#include "jobs/win32/com_scope.h"
#include "jobs/win32/system_paths.h"
#include "support/error_codes.h"
#include "support/path_text.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

#include <shlobj.h>
#include <shlwapi.h>

namespace jobs::win32 {
namespace {

using support::win32::Narrow;
using support::win32::Wide;

// Keeps a failed COM call as the support library's last error; results
// that carry a Windows error number keep that number.
bool Succeeded(HRESULT result) {
    if (SUCCEEDED(result)) return true;
    // A Win32-facility result keeps its Windows error: HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED)
    // stores 5. Other failures become kErrNoMemory or kErrUnknown.
    if (HRESULT_FACILITY(result) == FACILITY_WIN32) {
        support::SetLastErrorFromSystem(HRESULT_CODE(result));
    } else {
        support::SetLastErrorCode(result == E_OUTOFMEMORY ? support::kErrNoMemory : support::kErrUnknown);
    }
    return false;
}

bool DescribeTarget(IShellLinkW& link, const std::string& target) {
    if (IsBrowserTarget(target)) {
        if (!Succeeded(link.SetPath(Wide(target).c_str()))) return false;
        const std::string browser = BrowserProgram();
        // Having no registered browser is not a failure: the link keeps its default icon.
        return browser.empty() || Succeeded(link.SetIconLocation(Wide(browser).c_str(), 0));
    }
    // A target without ':' is relative and is made absolute; one with a drive or scheme stays as
    // given. The working directory is the target's own folder.
    const std::string path = target.find(':') == std::string::npos ? AbsolutePath(target) : target;
    return Succeeded(link.SetPath(Wide(path).c_str())) &&
           Succeeded(link.SetWorkingDirectory(Wide(support::path::PathPart(path)).c_str()));
}

}  // namespace

bool CreateShellLink(const std::string& target, const std::string& linkPath) {
    ComApartment apartment;
    ComPtr<IShellLinkW> link;
    if (!Succeeded(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                      link.Receive())))
        return false;
    if (!DescribeTarget(*link.Get(), target)) return false;
    ComPtr<IPersistFile> file;
    if (!Succeeded(link->QueryInterface(IID_IPersistFile, file.Receive()))) return false;
    // TRUE makes the saved file the object's current file.
    return Succeeded(file->Save(Wide(linkPath + ".lnk").c_str(), TRUE));
}

std::string BrowserProgram() {
    wchar_t buffer[MAX_PATH];
    DWORD length = MAX_PATH;
    // The buffer holds MAX_PATH wide characters. A failed query, including a path too long for the
    // buffer, yields an empty result.
    if (FAILED(::AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_EXECUTABLE, L".html", L"open", buffer, &length))) return {};
    return Narrow(buffer);
}

}  // namespace jobs::win32
