// Arbitrary format strings against a fixed set of typed arguments: every
// conversion, width and precision must print something harmless.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view format(reinterpret_cast<const char*>(data), size);
    static const std::wstring wide = L"wide \u00e4";
    const support::FormatArg args[] = {
        support::FormatArg(42),
        support::FormatArg("text \"quoted\"\t"),
        support::FormatArg(std::int64_t{-1234567890123}),
        support::FormatArg(3.25),
        support::FormatArg(static_cast<const char*>(nullptr)),
        support::FormatArg(wide),
        support::FormatArg(static_cast<const void*>(data)),
        support::FormatArg(4294967295u),
    };
    const std::string out = support::FormatArgs(format, args);
    // Output is bounded by the input: each conversion adds at most a field of
    // limited width.
    if (out.size() > 64 * (size + 1) * 128) __builtin_trap();
    return 0;
}
