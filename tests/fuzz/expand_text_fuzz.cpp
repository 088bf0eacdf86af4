// Arbitrary texts through the %k expansion, over a table whose variables
// refer to each other (and to themselves), so that the pass limit matters.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "run_state/variables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = [] {
        run_state::CreateVariableTable();
        run_state::SetVariableText(1, "Nivelmark");
        run_state::SetVariableText(4, "4.0");
        run_state::SetVariableText(5, "x%k5");
        run_state::SetVariableText(89, "%k1-%k4");
        run_state::SetVariableText(19, "%k9\\%k89");
        run_state::SetVariableText(9, "C:\\Program Files\\%k83");
        run_state::SetVariableText(83, "Quorin");
        run_state::SetVariableText(100, "%s %d %%k1 %y");
        return true;
    }();
    (void)prepared;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string expanded = run_state::ExpandText(text);
    (void)expanded;
    return 0;
}
