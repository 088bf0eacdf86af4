// The setup's four shortcut jobs: the installed program in the start menu
// and on the desktop, and the product's extra shortcut (a file or a web
// address, variables 77 and 78) in the places that variable 79 names.
#pragma once

#include <string_view>

namespace jobs {

struct ShortcutJobDefinition {
    const char* name;         // the job name written to the protocol
    const char* description;  // %k-expanded when listed
    const char* linkName;
    const char* linkFolder;
    const char* targetFile;
    const char* targetFolder;
};

// Shortcut jobs run after the files are in place.
inline constexpr int kShortcutJobPriority = 0;

inline constexpr ShortcutJobDefinition kStartMenuAppItem{
    "Startmenu_MakeAppItem", "%k177", "%k25", "%k81\\%k24", "%k26", "%k19"};
inline constexpr ShortcutJobDefinition kDesktopAppItem{
    "Desktop_MakeAppItem", "%k178", "%k46", "%k80", "%k26", "%k19"};
inline constexpr ShortcutJobDefinition kStartMenuExtraItem{
    "MakeShortcut1-Startmenu", "@MakeShortcut1-Startmenu", "%k77", "%k81\\%k24", "", "%k78"};
inline constexpr ShortcutJobDefinition kDesktopExtraItem{
    "MakeShortcut1-Desktop", "@MakeShortcut1-Desktop", "%k77", "%k80", "", "%k78"};

struct ShortcutPlaces {
    bool startMenu = false;
    bool desktop = false;

    bool operator==(const ShortcutPlaces&) const = default;
};

// The letters of a places text ("s,d"): "s" anywhere asks for the start
// menu, "d" for the desktop, in either case.
ShortcutPlaces ShortcutPlacesFromLetters(std::string_view letters);

}  // namespace jobs
