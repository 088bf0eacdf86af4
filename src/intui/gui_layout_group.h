// A group gadget that lays its children out with a layout method. It has
// no window of its own: its children's windows live in the window the
// group was opened in.
#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "intui/layout_interface.h"
#include "intui/layout_method_hv.h"
#include "intui/mem_pool.h"

namespace vazoz_aro {

// The pool that groups take their child items from unless given another.
IDC_MemPool& ChildItemPool();

// Adds the state that layout alone lacks: the window the group is open in, the enabled and shown
// flags it passes down, and defaults for new items. Size and bounds queries go to Method with the
// child list, and every structural change calls InvalidateLayout so that cached measurements are
// dropped up the parent chain.
template <class Method>
class IDC_GuiLayoutGroup
    : public IDC_LayoutInterface<Method, IDC_GuiGroupInterface, IDC_MemPoolReference<IDC_MemPool>> {
    using Base = IDC_LayoutInterface<Method, IDC_GuiGroupInterface, IDC_MemPoolReference<IDC_MemPool>>;

public:
    using Parameters = std::remove_cvref_t<decltype(std::declval<const Method&>().Parameters())>;

    // Items are taken from `pool` and returned to it when dropped, including in the base
    // destructor.
    explicit IDC_GuiLayoutGroup(IDC_MemPool& pool = ChildItemPool())
        : Base(IDC_MemPoolReference<IDC_MemPool>(pool)) {}
    // The children that are still there outlive the group: they forget it.
    ~IDC_GuiLayoutGroup() override {
        // This runs before the base destructor frees the items, so each gadget pointer is still
        // valid; clearing the parent keeps a later child destructor from calling ForgetChild on
        // this group.
        for (auto& item : this->Children()) item.gadget->SetParent(nullptr);
    }

    // The flag is kept so that children opened later, in AddChild or Attach, get the same state.
    void SetEnabled(bool enabled) override {
        enabled_ = enabled;
        for (auto& item : this->Children()) item.gadget->SetEnabled(enabled);
    }

    bool SetBounds(const IDC_Rect& bounds) override { return this->Layout().Arrange(this->Children(), bounds); }

    // All three sizes go through GroupSize, which reuses the cached child measurements until
    // InvalidateLayout clears them.
    bool MinimumSize(IDC_Size& size) override {
        return this->Layout().GroupSize(this->Children(), intui_layouter::IDC_SizeKind::Minimum, size);
    }
    bool PreferredSize(IDC_Size& size) override {
        return this->Layout().GroupSize(this->Children(), intui_layouter::IDC_SizeKind::Preferred, size);
    }
    bool MaximumSize(IDC_Size& size) override {
        return this->Layout().GroupSize(this->Children(), intui_layouter::IDC_SizeKind::Maximum, size);
    }

    bool AddChild(IDC_GuiInterface& child) override {
        // Adding a gadget that is already a child does nothing and reports success.
        if (this->Children().Find(child) != nullptr) return true;
        // A gadget has one place: it leaves the group it was in.
        if (IDC_GuiGroupInterface* previous = child.Parent()) previous->RemoveChild(child);
        intui_layouter::IDC_ChildItem* item = this->AppendItem(child);
        if (item == nullptr) return false;
        // New children take the defaults of SetChildDefaults, never the settings they had in a
        // previous group.
        item->weight = defaultWeight_;
        item->alignment = defaultAlignment_;
        child.SetParent(this);
        InvalidateLayout();
        // A closed group only records the child; Attach opens it once the group itself is opened.
        if (window_ == nullptr) return true;
        if (!child.Open(*window_)) return false;
        // In an open group, all children are arranged again in the last rectangle; the child's
        // enabled and shown state are set before the result of that arrangement is returned.
        const bool arranged = SetBounds(this->Layout().CurrentRect());
        child.SetEnabled(enabled_);
        child.SetShown(shown_);
        return arranged;
    }

    void RemoveChild(IDC_GuiInterface& child) override {
        intui_layouter::IDC_ChildItem* item = this->Children().Find(child);
        if (item == nullptr) return;
        this->DropItem(*item);
        // Only an open group has created the child's windows, so only then are they hidden and
        // closed.
        if (window_ != nullptr) {
            child.SetShown(false);
            child.Close();
        }
        child.SetParent(nullptr);
        InvalidateLayout();
    }

    bool Attach() override {
        // Fails until Open has stored a window, and stops at the first child that fails to open,
        // leaving the earlier ones open.
        if (window_ == nullptr) return false;
        for (auto& item : this->Children()) {
            if (!item.gadget->Open(*window_)) return false;
            item.gadget->SetEnabled(enabled_);
            // A child hidden with SetChildVisible stays hidden even while the group is shown.
            item.gadget->SetShown(shown_ && item.visible);
        }
        return true;
    }

    void Detach() override {
        for (auto& item : this->Children()) item.gadget->Close();
    }

    void SetChildMargins(IDC_GuiInterface& child, int before, int after) override {
        intui_layouter::IDC_ChildItem* item = this->Children().Find(child);
        if (item == nullptr) return;
        // Margins apply only along the main axis and the cross-axis margins are reset: in a
        // horizontal group, before 4 and after 6 give left 4, right 6, top 0 and bottom 0.
        const bool horizontal = this->Layout().Parameters().orientation == intui_layouter::IDC_Orientation::Horizontal;
        item->marginLeft = horizontal ? before : 0;
        item->marginRight = horizontal ? after : 0;
        item->marginTop = horizontal ? 0 : before;
        item->marginBottom = horizontal ? 0 : after;
        InvalidateLayout();
    }

    // The layout scales spacing, borders and margins by the new DPI, and every child receives it
    // too.
    void ApplyDpi(int dpi) override {
        this->Layout().SetDpi(dpi);
        for (auto& item : this->Children()) item.gadget->ApplyDpi(dpi);
    }

    // Unlike RemoveChild, this never calls the child, because the child is being destroyed; the
    // layout is invalidated even when the child is not found.
    void ForgetChild(IDC_GuiInterface& child) override {
        if (intui_layouter::IDC_ChildItem* item = this->Children().Find(child)) this->DropItem(*item);
        InvalidateLayout();
    }

    void InvalidateLayout() override {
        this->Layout().ClearMeasured();
        // Each ancestor clears its own cache, so the next size query measures again from the
        // bottom up.
        if (IDC_GuiGroupInterface* parent = this->Parent()) parent->InvalidateLayout();
    }

    bool Open(IDC_NativeParent& window) override {
        window_ = &window;
        // The window is stored before Attach, which needs it, and its DPI is set so that spacing
        // is scaled before the first measurement.
        this->Layout().SetDpi(window.Dpi());
        return Attach();
    }

    void Close() override {
        // Children are closed while window_ is still set; clearing it afterwards makes AddChild
        // and SetShown treat the group as closed.
        Detach();
        window_ = nullptr;
    }

    void SetShown(bool shown) override {
        // While closed, the flag is only stored, and Attach applies it later.
        shown_ = shown;
        if (window_ == nullptr) return;
        for (auto& item : this->Children()) item.gadget->SetShown(shown && item.visible);
    }

    // Lays the children out again in the last rectangle.
    bool Relayout() { return SetBounds(this->Layout().CurrentRect()); }

    const Parameters& LayoutParameters() const { return this->Layout().Parameters(); }
    // Parameters are replaced as a whole; they take effect at the next SetBounds, for example
    // through Relayout.
    void SetLayoutParameters(const Parameters& parameters) {
        this->Layout().Parameters() = parameters;
        InvalidateLayout();
    }

    // Settings of new children.
    void SetChildDefaults(float weight, unsigned alignment) {
        defaultWeight_ = weight;
        defaultAlignment_ = alignment;
    }

    // Settings of one child; the gadget must be a child of this group.
    void SetChildWeight(IDC_GuiInterface& child, float weight) {
        Change(child, [&](intui_layouter::IDC_ChildItem& item) { item.weight = weight; });
    }
    void SetChildAlignment(IDC_GuiInterface& child, unsigned alignment) {
        Change(child, [&](intui_layouter::IDC_ChildItem& item) { item.alignment = alignment; });
    }
    void SetChildFixedSize(IDC_GuiInterface& child, std::optional<IDC_Size> size) {
        Change(child, [&](intui_layouter::IDC_ChildItem& item) { item.fixedSize = size; });
    }
    // A hidden child takes no space and no gap.
    void SetChildVisible(IDC_GuiInterface& child, bool visible) {
        Change(child, [&](intui_layouter::IDC_ChildItem& item) { item.visible = visible; });
        // The shown state is pushed only while the group is open and the gadget is a child;
        // otherwise Attach applies item.visible later.
        if (window_ != nullptr && this->Children().Find(child) != nullptr) child.SetShown(shown_ && visible);
    }

    bool Enabled() const { return enabled_; }
    bool IsOpen() const { return window_ != nullptr; }

private:
    // Every per-child setter goes through here: gadgets that are not children are ignored, and
    // each change invalidates the layout.
    template <class Edit>
    void Change(IDC_GuiInterface& child, Edit edit) {
        intui_layouter::IDC_ChildItem* item = this->Children().Find(child);
        if (item == nullptr) return;
        edit(*item);
        InvalidateLayout();
    }

    // Set by Open and cleared by Close; while it is null, the children have no native windows.
    IDC_NativeParent* window_ = nullptr;
    bool enabled_ = true;
    bool shown_ = true;
    float defaultWeight_ = 1.0f;
    // By default, new children fill their cell on all sides.
    unsigned defaultAlignment_ = intui_layouter::kAlignAllSides;
};

}  // namespace vazoz_aro
