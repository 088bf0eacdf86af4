#include "intui/win32/theme.h"

#include <string>

namespace intui::win32 {
namespace {

template <typename Function>
bool Look(HMODULE module, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
    return function != nullptr;
}

}  // namespace

ThemeLibrary& ThemeLibrary::Get() {
    static ThemeLibrary library;
    return library;
}

ThemeLibrary::ThemeLibrary() {
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    const std::wstring path = std::wstring(folder, length) + L"\\UxTheme.dll";
    module_ = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (module_ == nullptr) return;
    ThemeFunctions& f = functions_;
    found_ = Look(module_, "OpenThemeData", f.OpenThemeData) + Look(module_, "CloseThemeData", f.CloseThemeData) +
             Look(module_, "DrawThemeBackground", f.DrawThemeBackground) +
             Look(module_, "DrawThemeParentBackground", f.DrawThemeParentBackground) +
             Look(module_, "GetWindowTheme", f.GetWindowTheme) + Look(module_, "GetThemeRect", f.GetThemeRect) +
             Look(module_, "GetThemeFilename", f.GetThemeFilename) +
             Look(module_, "GetThemeSysColor", f.GetThemeSysColor) +
             Look(module_, "GetThemeSysSize", f.GetThemeSysSize) + Look(module_, "IsAppThemed", f.IsAppThemed) +
             Look(module_, "GetThemeBackgroundContentRect", f.GetThemeBackgroundContentRect) +
             Look(module_, "GetThemeBackgroundExtent", f.GetThemeBackgroundExtent) +
             Look(module_, "IsThemeBackgroundPartiallyTransparent", f.IsThemeBackgroundPartiallyTransparent);
    // A library without all of them is treated as missing: drawing then
    // never reaches for a function that is not there.
    loaded_ = found_ == kThemeFunctionCount;
}

ThemeLibrary::~ThemeLibrary() {
    if (module_ != nullptr) ::FreeLibrary(module_);
}

}  // namespace intui::win32
