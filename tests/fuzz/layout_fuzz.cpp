// A tree of groups and leaves made from the input's bytes (weights taken
// from raw float bits, so NaN, infinities and negatives come through), laid
// out in rectangles from the input: every pass must end, and the
// arrangement must pass the layout checks of the property tests.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "../intui/layout_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t position = 0;
    const intui_test::NextNumber next = [&]() -> std::uint32_t {
        std::uint32_t value = 0;
        const std::size_t take = position < size ? std::min<std::size_t>(4, size - position) : 0;
        std::memcpy(&value, data + position, take);
        position += take;
        return value;
    };
    intui_test::LayoutTree tree;
    intui_test::BuildRandomTree(tree, next, intui_test::WeightChoice::Any, 200, 6);
    // First any rectangle at all, inverted and enormous ones included: it
    // must be survived. Then one of at most a million pixels each way, in
    // which the arrangement must pass the checks (beyond that the engine
    // clamps coordinates, and nested groups would be cut off).
    const auto coordinate = [&] { return static_cast<int>(next()); };
    if (!tree.Root().SetBounds({coordinate(), coordinate(), coordinate(), coordinate()})) std::abort();
    const auto nearby = [&] { return static_cast<int>(next() % (1u << 21)) - (1 << 20); };
    const vazoz_aro::IDC_Rect bounds{nearby(), nearby(), nearby(), nearby()};
    if (!tree.Root().SetBounds(bounds)) std::abort();
    vazoz_aro::IDC_Size sizes[3];
    if (!tree.Root().MinimumSize(sizes[0]) || !tree.Root().PreferredSize(sizes[1]) || !tree.Root().MaximumSize(sizes[2]))
        std::abort();
    if (!intui_test::CheckArrangement(tree, intui_test::WeightChoice::Any).empty()) std::abort();
    return 0;
}
