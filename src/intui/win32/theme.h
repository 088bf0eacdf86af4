// The visual-style library, loaded at run time: the program imports no
// theme functions, so it starts where the library is missing, and gadgets
// then draw in the classic style.
#pragma once

#include "support/win32/windows_api.h"

#include <uxtheme.h>

namespace intui::win32 {

struct ThemeFunctions {
    decltype(&::OpenThemeData) OpenThemeData = nullptr;
    decltype(&::CloseThemeData) CloseThemeData = nullptr;
    decltype(&::DrawThemeBackground) DrawThemeBackground = nullptr;
    decltype(&::DrawThemeParentBackground) DrawThemeParentBackground = nullptr;
    decltype(&::GetWindowTheme) GetWindowTheme = nullptr;
    decltype(&::GetThemeRect) GetThemeRect = nullptr;
    decltype(&::GetThemeFilename) GetThemeFilename = nullptr;
    decltype(&::GetThemeSysColor) GetThemeSysColor = nullptr;
    decltype(&::GetThemeSysSize) GetThemeSysSize = nullptr;
    decltype(&::IsAppThemed) IsAppThemed = nullptr;
    decltype(&::GetThemeBackgroundContentRect) GetThemeBackgroundContentRect = nullptr;
    decltype(&::GetThemeBackgroundExtent) GetThemeBackgroundExtent = nullptr;
    decltype(&::IsThemeBackgroundPartiallyTransparent) IsThemeBackgroundPartiallyTransparent = nullptr;
};

inline constexpr int kThemeFunctionCount = 13;

class ThemeLibrary {
public:
    // The program's one library, loaded on first use from the system folder
    // by its full path.
    static ThemeLibrary& Get();

    // Loaded, with every one of the 13 functions found.
    bool Loaded() const { return loaded_; }
    // Loaded, and a visual style is in use for this program.
    bool Active() const { return loaded_ && functions_.IsAppThemed(); }
    const ThemeFunctions& Functions() const { return functions_; }
    int FunctionsFound() const { return found_; }

    ThemeLibrary(const ThemeLibrary&) = delete;
    ThemeLibrary& operator=(const ThemeLibrary&) = delete;
    ~ThemeLibrary();

private:
    ThemeLibrary();

    HMODULE module_ = nullptr;
    ThemeFunctions functions_;
    int found_ = 0;
    bool loaded_ = false;
};

}  // namespace intui::win32
