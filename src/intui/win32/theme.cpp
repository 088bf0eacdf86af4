/*
 * Loads the visual-style library once per process and looks up its drawing functions by name. The
 * constructor of the single instance adds up how many of the 13 lookups succeed, and only a full
 * count marks the library loaded. The destructor frees the module when the program ends.
 */
#include "intui/win32/theme.h"

#include "support/win32/system_library.h"

namespace intui::win32 {

using support::win32::ResolveFunction;

ThemeLibrary& ThemeLibrary::Get() {
    // A function-local static is built once, on the first call, even when several threads call at
    // the same time.
    static ThemeLibrary library;
    return library;
}

ThemeLibrary::ThemeLibrary() {
    // The module handle is kept here and freed by the destructor.
    module_ = support::win32::LoadSystemLibrary("UxTheme.dll").Release();
    if (module_ == nullptr) return;
    ThemeFunctions& f = functions_;
    // The lookup results are added up into the count of functions found; with one function missing
    // the count is 12, and loaded_ stays false.
    found_ = ResolveFunction(module_, "OpenThemeData", f.OpenThemeData) +
             ResolveFunction(module_, "CloseThemeData", f.CloseThemeData) +
             ResolveFunction(module_, "DrawThemeBackground", f.DrawThemeBackground) +
             ResolveFunction(module_, "DrawThemeParentBackground", f.DrawThemeParentBackground) +
             ResolveFunction(module_, "GetWindowTheme", f.GetWindowTheme) +
             ResolveFunction(module_, "GetThemeRect", f.GetThemeRect) +
             ResolveFunction(module_, "GetThemeFilename", f.GetThemeFilename) +
             ResolveFunction(module_, "GetThemeSysColor", f.GetThemeSysColor) +
             ResolveFunction(module_, "GetThemeSysSize", f.GetThemeSysSize) +
             ResolveFunction(module_, "IsAppThemed", f.IsAppThemed) +
             ResolveFunction(module_, "GetThemeBackgroundContentRect", f.GetThemeBackgroundContentRect) +
             ResolveFunction(module_, "GetThemeBackgroundExtent", f.GetThemeBackgroundExtent) +
             ResolveFunction(module_, "IsThemeBackgroundPartiallyTransparent", f.IsThemeBackgroundPartiallyTransparent);
    // A library without all of them is treated as missing: drawing then
    // never reaches for a function that is not there.
    loaded_ = found_ == kThemeFunctionCount;
}

// Runs at program end, for the one static instance.
ThemeLibrary::~ThemeLibrary() {
    if (module_ != nullptr) ::FreeLibrary(module_);
}

}  // namespace intui::win32
