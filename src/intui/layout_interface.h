// The layout classes between the group interface and the concrete group:
// IDC_LayoutInterface keeps the child list (items from the group's memory
// pool) and the layout method's state; IDC_GuiLayoutGroup implements the
// group operations on top of them.
#pragma once

#include "intui/child_item.h"
#include "intui/gui_interface.h"

namespace vazoz_aro {

template <class Method, class GroupInterface, class PoolReference>
class IDC_LayoutInterface : public GroupInterface {
public:
    explicit IDC_LayoutInterface(PoolReference pool) : pool_(pool) {}
    IDC_LayoutInterface(const IDC_LayoutInterface&) = delete;
    IDC_LayoutInterface& operator=(const IDC_LayoutInterface&) = delete;
    // Frees the items; the group above has let its children go already.
    ~IDC_LayoutInterface() override {
        while (intui_layouter::IDC_ChildItem* item = children_.First()) DropItem(*item);
    }

    Method& Layout() { return layout_; }
    const Method& Layout() const { return layout_; }
    intui_layouter::IDC_ChildList& Children() { return children_; }
    const intui_layouter::IDC_ChildList& Children() const { return children_; }

protected:
    // Null when the pool cannot give an item.
    intui_layouter::IDC_ChildItem* AppendItem(IDC_GuiInterface& gadget) {
        auto* item = pool_.template Make<intui_layouter::IDC_ChildItem>(gadget);
        if (item != nullptr) children_.Append(*item);
        return item;
    }

    void DropItem(intui_layouter::IDC_ChildItem& item) {
        children_.Unlink(item);
        pool_.Destroy(&item);
    }

private:
    PoolReference pool_;
    Method layout_;
    intui_layouter::IDC_ChildList children_;
};

}  // namespace vazoz_aro
