// Arbitrary bytes as an arguments file: the preparation keeps the length and
// leaves no line-breaking control character, and the quiet parse never speaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "args_fuzz_common.h"
#include "run_state/args_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string prepared = run_state::PrepareArgsFileText(bytes);
    if (prepared.size() != bytes.size()) __builtin_trap();
    if (prepared.find_first_of("\a\b\f\n\r\t") != std::string::npos) __builtin_trap();

    const run_state::ArgsFileReader reader = [bytes](const std::string&, std::string& out) {
        out = bytes;
        return true;
    };
    args_fuzz::SilentSink silent;
    run_state::ReadArgsFile("ops.txt", reader, setup::kProgramTemplate, setup::kProgramSlotCount, &silent);
    run_state::ReadArgsFile("ops.txt", reader, args_fuzz::kFinalTemplate, 5, &silent);
    return 0;
}
