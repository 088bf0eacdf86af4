// Arbitrary bytes as an arguments file: the preparation keeps the length and
// leaves no line-breaking control character, and the quiet parse never speaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "args_fuzz_common.h"
#include "setup/args_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string prepared = setup::PrepareArgsFileText(bytes);
    if (prepared.size() != bytes.size()) __builtin_trap();
    if (prepared.find_first_of("\a\b\f\n\r\t") != std::string::npos) __builtin_trap();

    const setup::ArgsFileReader reader = [bytes](const std::string&, std::string& out) {
        out = bytes;
        return true;
    };
    args_fuzz::SilentSink silent;
    setup::ReadArgsFile("ops.txt", reader, setup::kProgramTemplate, setup::kProgramSlotCount, &silent);
    setup::ReadArgsFile("ops.txt", reader, args_fuzz::kFinalTemplate, 5, &silent);
    return 0;
}
