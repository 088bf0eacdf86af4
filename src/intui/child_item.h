// One child of a layout group: how it shares space, where it sits in its
// cell, the sizes measured for it and the cell the arrangement gave it.
#pragma once

#include <optional>

#include "intui/geometry.h"
#include "intui/gui_interface.h"

namespace intui_layouter {

// Alignment bits of a child inside its cell.
inline constexpr unsigned kAlignTop = 0x1;
inline constexpr unsigned kAlignLeft = 0x2;
inline constexpr unsigned kAlignRight = 0x4;
inline constexpr unsigned kAlignBottom = 0x8;
inline constexpr unsigned kAlignStretch = 0x10;
inline constexpr unsigned kAlignAllSides = kAlignTop | kAlignLeft | kAlignRight | kAlignBottom;

struct IDC_ChildItem {
    explicit IDC_ChildItem(vazoz_aro::IDC_GuiInterface& child) : gadget(&child) {}

    float weight = 1.0f;
    unsigned alignment = kAlignAllSides;
    int marginLeft = 0;
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
    // Measured, margins included.
    vazoz_aro::IDC_Size minimum;
    vazoz_aro::IDC_Size preferred;
    vazoz_aro::IDC_Size maximum;
    vazoz_aro::IDC_Rect cell;
    vazoz_aro::IDC_GuiInterface* gadget;  // not owned
    std::optional<vazoz_aro::IDC_Size> fixedSize;  // replaces the gadget's preferred size
    bool visible = true;

    IDC_ChildItem* previous = nullptr;
    IDC_ChildItem* next = nullptr;
};

// The children of a group in insertion order. The list links the items;
// whoever makes and frees them (the group, from its pool) owns them.
class IDC_ChildList {
public:
    class Iterator {
    public:
        explicit Iterator(IDC_ChildItem* item) : item_(item) {}
        IDC_ChildItem& operator*() const { return *item_; }
        IDC_ChildItem* operator->() const { return item_; }
        Iterator& operator++() {
            item_ = item_->next;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        IDC_ChildItem* item_;
    };

    Iterator begin() const { return Iterator(first_); }
    Iterator end() const { return Iterator(nullptr); }

    void Append(IDC_ChildItem& item) {
        item.previous = last_;
        item.next = nullptr;
        (last_ != nullptr ? last_->next : first_) = &item;
        last_ = &item;
    }

    void Unlink(IDC_ChildItem& item) {
        (item.previous != nullptr ? item.previous->next : first_) = item.next;
        (item.next != nullptr ? item.next->previous : last_) = item.previous;
        item.previous = item.next = nullptr;
    }

    IDC_ChildItem* Find(const vazoz_aro::IDC_GuiInterface& gadget) const {
        for (IDC_ChildItem* item = first_; item != nullptr; item = item->next) {
            if (item->gadget == &gadget) return item;
        }
        return nullptr;
    }

    IDC_ChildItem* First() const { return first_; }

private:
    IDC_ChildItem* first_ = nullptr;
    IDC_ChildItem* last_ = nullptr;
};

}  // namespace intui_layouter
