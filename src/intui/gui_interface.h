// The interface of every gadget: its three sizes, its place in a group, and
// the native window behind it. Groups ask their children for their sizes
// and hand each a rectangle; the Windows gadgets implement the window side.
#pragma once

#include "intui/geometry.h"

namespace vazoz_aro {

class IDC_GuiGroupInterface;

// The native window that gadgets create their own windows in. The platform
// derives from it (a Windows window handle with its font and DPI); the
// layout itself never looks inside.
class IDC_NativeParent {
public:
    virtual ~IDC_NativeParent() = default;
    // The window's DPI: groups scale their spacing, borders and margins by it.
    virtual int Dpi() const { return kDesignDpi; }
};

class IDC_GuiInterface {
public:
    // A gadget that goes leaves its group, whichever of the two goes first.
    virtual ~IDC_GuiInterface();

    // The layout's operations, in the order every group implements them.
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool SetBounds(const IDC_Rect& bounds) = 0;
    virtual bool MinimumSize(IDC_Size& size) = 0;
    virtual bool PreferredSize(IDC_Size& size) = 0;
    // `size` comes in as the starting value (unlimited) and may be lowered.
    virtual bool MaximumSize(IDC_Size& size) = 0;

    // The window side: Open creates the gadget's native windows inside
    // `window`, Close destroys them again.
    virtual bool Open(IDC_NativeParent& window) = 0;
    virtual void Close() = 0;
    virtual void SetShown(bool shown) = 0;
    // A gadget that fills its cell across the group even without the
    // stretch alignment (multi-line fields, progress bars, nested groups).
    virtual bool WantsStretch() const { return false; }
    // The window's DPI changed: take the fonts and pixel constants of the
    // new DPI; every size is measured again.
    virtual void ApplyDpi(int dpi) { (void)dpi; }

    IDC_GuiGroupInterface* Parent() const { return parent_; }
    void SetParent(IDC_GuiGroupInterface* parent) { parent_ = parent; }

private:
    IDC_GuiGroupInterface* parent_ = nullptr;
};

// A gadget that has children.
class IDC_GuiGroupInterface : public IDC_GuiInterface {
public:
    virtual bool AddChild(IDC_GuiInterface& child) = 0;
    virtual void RemoveChild(IDC_GuiInterface& child) = 0;
    // Creates (destroys) the windows of all children.
    virtual bool Attach() = 0;
    virtual void Detach() = 0;
    // Margins before and after the child along the group's main axis.
    virtual void SetChildMargins(IDC_GuiInterface& child, int before, int after) = 0;
    // A child's sizes changed (its text, font or children): measure again.
    virtual void InvalidateLayout() = 0;
    // The child is being destroyed: drop its item without calling it.
    virtual void ForgetChild(IDC_GuiInterface& child) = 0;
};

inline IDC_GuiInterface::~IDC_GuiInterface() {
    if (parent_ != nullptr) parent_->ForgetChild(*this);
}

}  // namespace vazoz_aro
