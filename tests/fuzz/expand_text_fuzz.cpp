// Arbitrary texts through the %k expansion, over a table whose variables
// refer to each other (and to themselves), so that the pass limit matters.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "setup/variables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = [] {
        setup::CreateVariableTable();
        setup::SetVariableText(1, "Nivelmark");
        setup::SetVariableText(4, "4.0");
        setup::SetVariableText(5, "x%k5");
        setup::SetVariableText(89, "%k1-%k4");
        setup::SetVariableText(19, "%k9\\%k89");
        setup::SetVariableText(9, "C:\\Program Files\\%k83");
        setup::SetVariableText(83, "Quorin");
        setup::SetVariableText(100, "%s %d %%k1 %y");
        return true;
    }();
    (void)prepared;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string expanded = setup::ExpandText(text);
    (void)expanded;
    return 0;
}
