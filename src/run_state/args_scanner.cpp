/*
 * Splits an argument line into tokens and blocks by moving a single position forward through it.
 * Each read first skips blanks, tabs and commas. finish then records the token and moves past its
 * closer, the separators after it and one "=". LineParser may rewind with setPosition, so every
 * read starts from pos_ as it stands.
 */
#include "run_state/args_scanner.h"

#include <algorithm>

namespace run_state {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

char ClosingBracket(char opener) {
    switch (opener) {
        case '{':
            return '}';
        case '[':
            return ']';
        case '(':
            return ')';
        default:
            return 0;
    }
}

}  // namespace

void ArgsScanner::skipSeparators() {
    while (pos_ < line_.size() && IsSeparator(line_[pos_])) ++pos_;
}

char ArgsScanner::peek() {
    skipSeparators();
    return pos_ < line_.size() ? line_[pos_] : 0;
}

std::size_t ArgsScanner::findQuote(std::size_t from) const {
    const std::size_t quote = line_.find('"', from);
    return quote == std::string_view::npos ? line_.size() : quote;
}

ArgToken ArgsScanner::finish(std::size_t start, std::size_t textStart, std::size_t end, std::size_t closer,
                             bool quoted) {
    ArgToken token;
    token.text = line_.substr(textStart, end - textStart);
    token.start = start;
    token.quoted = quoted;
    // An unclosed quote arrives with end equal to the line size and closer 1; the min keeps pos_
    // at the line end.
    pos_ = std::min(end + closer, line_.size());
    skipSeparators();
    if (pos_ < line_.size() && line_[pos_] == '=') {
        ++pos_;
        token.followedByEquals = true;
    }
    return token;
}

ArgToken ArgsScanner::readToken() {
    skipSeparators();
    const std::size_t start = pos_;
    if (start < line_.size() && line_[start] == '"') return finish(start, start + 1, findQuote(start + 1), 1, true);
    std::size_t end = start;
    // A leading "=" belongs to the token, so that "KEY==value" hands "=value" on.
    if (end < line_.size() && line_[end] == '=') ++end;
    while (end < line_.size() && !IsSeparator(line_[end]) && line_[end] != '=') ++end;
    return finish(start, start, end, 0, false);
}

ArgToken ArgsScanner::readBlock() {
    skipSeparators();
    const std::size_t start = pos_;
    if (start >= line_.size()) return finish(start, start, start, 0, false);
    const char opener = line_[start];
    if (opener == '"') return finish(start, start + 1, findQuote(start + 1), 1, true);

    // Counting instead of recursing keeps any depth of nesting cheap.
    const char closer = ClosingBracket(opener);
    std::size_t depth = 1;
    bool inQuotes = false;
    // Quotes are tracked in every mode, so brackets or ";" inside quotes do not count. `{a "}" b}`
    // yields `a "}" b`, and `{a {b} c}` yields "a {b} c" through the depth count.
    for (std::size_t i = closer ? start + 1 : start; i < line_.size(); ++i) {
        const char c = line_[i];
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (inQuotes) {
            continue;
        } else if (!closer) {
            // Without a bracket, the block includes its first character and the ";" is consumed
            // but not kept: "x y;z" gives "x y".
            if (c == ';') return finish(start, start, i, 1, false);
        } else if (c == opener) {
            ++depth;
        } else if (c == closer && --depth == 0) {
            return finish(start, start + 1, i, 1, false);
        }
    }
    // Unbalanced: the block runs to the end of the line.
    return finish(start, closer ? start + 1 : start, line_.size(), 0, false);
}

std::string_view ArgsScanner::takeRest() {
    // The min guards against a position that setPosition placed past the end.
    const std::string_view rest = line_.substr(std::min(pos_, line_.size()));
    pos_ = line_.size();
    return rest;
}

}  // namespace run_state
