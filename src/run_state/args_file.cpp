/*
 * Reads an arguments file and readies its text for the argument parser. The bytes come from a
 * reader the caller supplies; comment lines, line breaks and the other listed control characters
 * are then blanked to spaces, and ParseArgs runs quietly against the template. Blanking keeps the
 * text's length, so each character stays at its offset.
 */
#include "run_state/args_file.h"

#include <fstream>

namespace run_state {
namespace {

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

bool IsBlankedControl(char c) { return c == '\a' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

bool ReadArgsFileWithStream(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // istream::read turns a failing read (a directory, say) into the bad
    // bit instead of throwing as the stream buffer does.
    char chunk[16384];
    bytes.clear();
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

std::string PrepareArgsFileText(std::string_view bytes) {
    std::string text(bytes);
    bool lineStart = true;
    bool inComment = false;
    for (char& c : text) {
        if (IsLineEnd(c)) {
            lineStart = true;
            inComment = false;
        } else if (lineStart && c == '#') {
            lineStart = false;
            inComment = true;
        } else if (c != ' ' && c != '\t') {
            lineStart = false;
        }
        if (inComment || IsBlankedControl(c)) c = ' ';
    }
    return text;
}

std::unique_ptr<ArgsParse> ReadArgsFile(const std::string& path, const ArgsFileReader& reader, std::string_view templ,
                                        std::size_t slotCount, ArgsMessageSink* sink) {
    std::string bytes;
    if (!reader || !reader(path, bytes)) return nullptr;
    return ParseArgs(PrepareArgsFileText(bytes), templ, slotCount, kArgsQuiet, sink);
}

}  // namespace run_state
