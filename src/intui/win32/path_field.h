// A path field: an edit field for the path and a browse button beside it
// that opens a chooser of its kind ("Folder ..." or "File ...") and puts the
// chosen path into the field.
#pragma once

#include <string>
#include <string_view>

#include "intui/group.h"
#include "intui/win32/button_gadget.h"
#include "intui/win32/line_edit_gadget.h"

namespace intui::win32 {

enum class PathChooser : int { Folder, File };
// The chooser's title: "Folder ..." or "File ...".
const char* PathChooserName(PathChooser chooser);

class PathField : public vazoz_aro::IDC_Group {
public:
    explicit PathField(PathChooser chooser, int id = 0);

    void SetPath(std::string_view path) { field_.SetText(path); }
    const std::string& Path() const { return field_.Text(); }
    // The button's label; the destination page sets its own "Browse" text.
    void SetButtonLabel(std::string_view label) { button_.SetText(label); }
    void SetCallback(NativeGadget::Callback callback) { field_.SetCallback(std::move(callback)); }
    PathChooser Chooser() const { return chooser_; }
    LineEditGadget& Field() { return field_; }
    ButtonGadget& Button() { return button_; }

private:
    void Browse();

    PathChooser chooser_;
    LineEditGadget field_;
    ButtonGadget button_;
};

}  // namespace intui::win32
