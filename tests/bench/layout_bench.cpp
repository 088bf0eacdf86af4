// Layout of a page-sized tree: a wizard page of 200 gadgets (labels, check
// boxes, fields with buttons, a button bar) in nested groups, measured and
// arranged in a window of 640 × 480 as after every change of a page.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "intui/group.h"
#include "../intui/fake_gadget.h"

namespace {

using intui_layouter::IDC_LayoutParameters;
using intui_layouter::IDC_Orientation;
using intui_test::FakeGadget;
using vazoz_aro::IDC_Group;

class Page {
public:
    explicit Page(int gadgets) {
        IDC_LayoutParameters rows;
        rows.spacing = 6;
        rows.borderLeft = rows.borderTop = rows.borderRight = rows.borderBottom = 11;
        root_.SetLayoutParameters(rows);
        IDC_LayoutParameters line;
        line.orientation = IDC_Orientation::Horizontal;
        line.spacing = 4;
        for (int made = 0; made < gadgets;) {
            IDC_Group& row = Group(root_, line);
            // A label, a field that takes the space, and a button.
            for (int i = 0; i < 3 && made < gadgets; ++i, ++made) {
                FakeGadget& gadget = Leaf(row, {40, 14}, {80 + 10 * i, 23}, i == 1 ? vazoz_aro::IDC_Size{4000, 23} : vazoz_aro::IDC_Size{120, 23});
                row.SetChildWeight(gadget, i == 1 ? 1.0f : 0.0f);
            }
        }
    }

    IDC_Group& Root() { return root_; }

private:
    IDC_Group& Group(IDC_Group& parent, const IDC_LayoutParameters& parameters) {
        groups_.push_back(std::make_unique<IDC_Group>());
        groups_.back()->SetLayoutParameters(parameters);
        parent.AddChild(*groups_.back());
        return *groups_.back();
    }
    FakeGadget& Leaf(IDC_Group& parent, vazoz_aro::IDC_Size minimum, vazoz_aro::IDC_Size preferred, vazoz_aro::IDC_Size maximum) {
        leaves_.push_back(std::make_unique<FakeGadget>(minimum, preferred, maximum));
        parent.AddChild(*leaves_.back());
        return *leaves_.back();
    }

    std::vector<std::unique_ptr<FakeGadget>> leaves_;
    std::vector<std::unique_ptr<IDC_Group>> groups_;
    IDC_Group root_;
};

// Measuring again after a change, then arranging: what a page costs.
void BM_LayoutPage200(benchmark::State& state) {
    Page page(200);
    for (auto _ : state) {
        page.Root().InvalidateLayout();
        for (auto& item : page.Root().Children()) static_cast<IDC_Group*>(item.gadget)->InvalidateLayout();
        benchmark::DoNotOptimize(page.Root().SetBounds({0, 0, 639, 479}));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 200));
}
BENCHMARK(BM_LayoutPage200)->Unit(benchmark::kMicrosecond);

// Arranging alone, as on a resize of the window.
void BM_ArrangePage200(benchmark::State& state) {
    Page page(200);
    int width = 640;
    for (auto _ : state) {
        width = width == 640 ? 800 : 640;
        benchmark::DoNotOptimize(page.Root().SetBounds({0, 0, width - 1, 479}));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 200));
}
BENCHMARK(BM_ArrangePage200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
