// Arbitrary bytes as a command line and as a text, against the program's
// template and against templates with every modifier.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "args_fuzz_common.h"
#include "run_state/args_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    // Each byte of the line can give at most one message line (an unknown
    // key), plus the template and the argument list of its values.
    const std::size_t limit = 64 * (size + 1) + 4096;

    args_fuzz::SilentSink silent;
    run_state::ReadArgsText(line, setup::kProgramTemplate, setup::kProgramSlotCount, &silent);

    args_fuzz::BoundedSink sink(limit);
    run_state::ReadArgsLine(line, setup::kProgramTemplate, setup::kProgramSlotCount, &sink);

    args_fuzz::BoundedSink listSink(limit);
    run_state::ParseArgs(line, args_fuzz::kListTemplate, 9, run_state::kArgsListAfterParse, &listSink);
    args_fuzz::BoundedSink finalSink(limit);
    run_state::ParseArgs(line, args_fuzz::kFinalTemplate, 5, run_state::kArgsListAfterParse | run_state::kArgsRawLine,
                         &finalSink);
    return 0;
}
