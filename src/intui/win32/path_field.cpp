/*
 * Builds a path field as a horizontal row of an edit field and a browse button, and connects the
 * button to a system chooser dialog. Browse picks the folder or the file chooser by the field's
 * kind and owns the dialog to the button's parent window. It writes a non-empty result back
 * through SetPath, so a cancelled dialog leaves the field as it was.
 */
#include "intui/win32/path_field.h"

#include <shlobj.h>

#include "support/win32/file_dialogs.h"
#include "support/win32/wide.h"

namespace intui::win32 {
namespace {

// Size of both path buffers in wide characters, the terminator included.
constexpr std::size_t kChosenPathLimit = 32768;

// The chosen folder's path, or an empty text when the person cancelled.
std::wstring ChooseFolder(HWND owner, const std::wstring& title) {
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderW(&info);
    if (chosen == nullptr) return {};
    std::wstring path(kChosenPathLimit, L'\0');
    const bool named = ::SHGetPathFromIDListEx(chosen, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT);
    ::CoTaskMemFree(chosen);
    // The API writes a terminated string into the padded buffer, so the text is cut at the first
    // null; when no path can be named the result is empty and reads as a cancel.
    path.resize(named ? path.find(L'\0') : 0);
    return path;
}

std::wstring ChooseFile(HWND owner, const std::wstring& title, const std::wstring& start) {
    std::wstring path(kChosenPathLimit, L'\0');
    // The current path pre-fills the dialog's file box; one character is held back so the buffer
    // stays null-terminated.
    start.copy(path.data(), std::min(start.size(), path.size() - 1));
    OPENFILENAMEW info{};
    info.lStructSize = sizeof info;
    info.hwndOwner = owner;
    info.lpstrFile = path.data();
    info.nMaxFile = static_cast<DWORD>(path.size());
    info.lpstrTitle = title.c_str();
    info.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!support::win32::ShowOpenFileDialog(info)) return {};
    // The dialog wrote a terminated string into the padded buffer; everything from the first null
    // on is dropped.
    path.resize(path.find(L'\0'));
    return path;
}

}  // namespace

const char* PathChooserName(PathChooser chooser) { return chooser == PathChooser::Folder ? "Folder ..." : "File ..."; }

// Both children get the same id; the button's weight of 0 sends all spare width to the edit field.
PathField::PathField(PathChooser chooser, int id) : chooser_(chooser), field_(id), button_(id) {
    intui_layouter::IDC_LayoutParameters row;
    row.orientation = intui_layouter::IDC_Orientation::Horizontal;
    row.spacing = 6;
    SetLayoutParameters(row);
    button_.SetText("Browse");
    AddChild(field_);
    AddChild(button_);
    SetChildWeight(button_, 0.0f);
    button_.SetCallback([this](int) { Browse(); });
}

void PathField::Browse() {
    // Before the gadget windows exist, the dialog opens with no owner.
    HWND owner = button_.Handle() != nullptr ? ::GetParent(button_.Handle()) : nullptr;
    const std::wstring title = support::win32::Wide(PathChooserName(chooser_));
    const std::wstring chosen = chooser_ == PathChooser::Folder
                                    ? ChooseFolder(owner, title)
                                    : ChooseFile(owner, title, support::win32::Wide(field_.Text()));
    if (!chosen.empty()) SetPath(support::win32::Narrow(chosen));
}

}  // namespace intui::win32
