// Reads the tokens and blocks of one argument line, left to right, without
// copying: every token is a view into the line.
#pragma once

#include <cstddef>
#include <string_view>

namespace run_state {

struct ArgToken {
    std::string_view text;          // without the quotes or outer brackets
    std::size_t start = 0;          // where the token begins in the line, quote or bracket included
    bool quoted = false;            // began with a double quote
    bool followedByEquals = false;  // an "=" after it was consumed
};

class ArgsScanner {
public:
    explicit ArgsScanner(std::string_view line, std::size_t pos = 0) : line_(line), pos_(pos) {}

    // Skips blanks, tabs and commas; the character the next token starts
    // with, or 0 at the end of the line.
    char peek();
    // A quoted token runs to the next double quote; any other ends at a
    // blank, tab, comma, "=" (unless it starts with one) or the end.
    ArgToken readToken();
    // A value that starts with "{", "[" or "(" runs to the matching closing
    // bracket, one with a double quote to the next double quote, any other
    // to the first ";" outside quotes. The closing character is consumed.
    ArgToken readBlock();
    // Everything from the current position on; the scanner is then at the end.
    std::string_view takeRest();

    std::size_t position() const { return pos_; }
    void setPosition(std::size_t pos) { pos_ = pos; }

private:
    void skipSeparators();
    // Ends a token at `end`, consumes `closer` characters after it, then the
    // separators and one "=".
    ArgToken finish(std::size_t start, std::size_t textStart, std::size_t end, std::size_t closer, bool quoted);
    std::size_t findQuote(std::size_t from) const;

    std::string_view line_;
    std::size_t pos_;
};

}  // namespace run_state
