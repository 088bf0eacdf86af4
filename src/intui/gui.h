// The base of every application GUI object: pages, panels, requesters.
// Panels and pages hold their gadgets in a group and hand it out here.
#pragma once

#include "intui/gui_interface.h"

namespace main_ns {

class T_Gui {
public:
    virtual ~T_Gui() = default;
    // The gadget that stands for this object in its window.
    virtual vazoz_aro::IDC_GuiInterface& Gadget() = 0;
};

}  // namespace main_ns

namespace intui_msg {

// The message layer's signature of a GUI object: a number unique in the
// running program, by which a message posted for the object names it.
class IDC_GuiSignature {
public:
    IDC_GuiSignature() : number_(NextNumber()) {}
    unsigned Number() const { return number_; }

private:
    static unsigned NextNumber() {
        static unsigned last = 0;
        return ++last;
    }
    unsigned number_;
};

}  // namespace intui_msg
