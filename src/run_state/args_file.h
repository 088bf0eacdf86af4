// Arguments files: keyword arguments spread over the lines of a text file,
// with comment lines that begin with "#". The file is read as one line.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "run_state/args_parser.h"

namespace run_state {

// Reads a whole file as raw bytes; false when it cannot be read. Paths are
// UTF-8, so each platform layer supplies a reader that can open them.
using ArgsFileReader = std::function<bool(const std::string& path, std::string& bytes)>;

// Reads with a standard file stream: right where the C runtime opens UTF-8
// paths as given, and for plain ASCII paths everywhere.
bool ReadArgsFileWithStream(const std::string& path, std::string& bytes);

// Blanks out comment lines (first character other than blanks and tabs is
// "#") up to their line end, then turns bell, backspace, form feed, line
// feed, carriage return and tab into blanks.
std::string PrepareArgsFileText(std::string_view bytes);

// Reads, prepares and parses the file in quiet mode. Null when the file
// cannot be read or does not parse. The whole file is parsed: unlike a
// command line it is not cut to kMaxArgsLineLength, so that a long file
// never loses its last values.
std::unique_ptr<ArgsParse> ReadArgsFile(const std::string& path, const ArgsFileReader& reader, std::string_view templ,
                                        std::size_t slotCount, ArgsMessageSink* sink);

}  // namespace run_state
