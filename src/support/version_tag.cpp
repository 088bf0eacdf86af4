/*
 * Reads version numbers from plain version texts and from a "$VER:" tag found in a byte stream.
 * VersionTagScanner is a state machine fed block by block. In Searching it looks for the tag and
 * keeps a partial match across blocks in partial_. In Body it gathers up to kBodyLimit bytes of
 * the line into body_. endBody then parses them, either moving to Text, which builds the squeezed
 * tag text in result_, or feeding the body back to search again. ReadVersionTagFromStream drives
 * feed until done or the data ends, then calls finish.
 */
#include "support/version_tag.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "support/find_byte.h"

namespace support {
namespace {

constexpr std::string_view kTag = "$VER:";
// How many bytes after "$VER:" the numbers are read from.
constexpr std::size_t kBodyLimit = 124;
constexpr std::size_t kTextLimit = 254;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A tag is one line of text inside binary data.
bool IsLineEnd(char c) { return c == '\0' || c == '\n' || c == '\r'; }

void SkipBlanks(std::string_view text, std::size_t& i) {
    while (i < text.size() && IsBlank(text[i])) ++i;
}

// Decimal digits; a value too large for 32 bits stays at the largest one.
bool ReadNumber(std::string_view text, std::size_t& i, std::uint32_t& value) {
    if (i >= text.size() || !IsDigit(text[i])) return false;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t number = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Clamping each step keeps number at most 2^32-1 before multiplying, so the 64-bit sum
        // cannot overflow: 99999999999 gives 4294967295.
        number = std::min<std::uint64_t>(number * 10 + static_cast<unsigned>(text[i] - '0'), kMax);
    }
    value = static_cast<std::uint32_t>(number);
    return true;
}

}  // namespace

std::optional<VersionTriple> ParseVersionTagBody(std::string_view body) {
    std::size_t i = 0;
    SkipBlanks(body, i);
    // Only one word is skipped, so "Nivelmark 5.2" parses but "My Tool 5.2" fails at 'T'.
    if (i < body.size() && !IsDigit(body[i])) {
        while (i < body.size() && !IsBlank(body[i])) ++i;
        SkipBlanks(body, i);
    }
    VersionTriple version;
    if (!ReadNumber(body, i, version.major)) return std::nullopt;
    // A minor number is required: "5" and "5." alone give no version.
    if (i >= body.size() || body[i] != '.') return std::nullopt;
    ++i;
    if (!ReadNumber(body, i, version.minor)) return std::nullopt;
    if (i < body.size() && body[i] == '.') {
        ++i;
        ReadNumber(body, i, version.release);  // "5.2." has release 0
    }
    return version;
}

VersionTriple ParseVersionText(std::string_view text) {
    std::size_t i = 0;
    SkipBlanks(text, i);
    text.remove_prefix(i);
    if (!text.empty() && text.front() == '$') {
        const std::size_t colon = text.find(':');
        // A '$' with no ':' anywhere gives 0.0.0 instead of being read as a plain text.
        if (colon == std::string_view::npos) return {};
        text.remove_prefix(colon + 1);
    }
    return ParseVersionTagBody(text).value_or(VersionTriple{});
}

bool VersionTagScanner::feed(const char* data, std::size_t size) {
    const char* const end = data + size;
    // Each handler consumes a prefix of the block and returns where it stopped; the rest goes to
    // whatever state it left behind.
    while (data < end && state_ != State::Done) {
        switch (state_) {
            case State::Searching: data = search(data, end); break;
            case State::Body: data = collectBody(data, end); break;
            case State::Text: data = collectText(data, end); break;
            case State::Done: break;
        }
    }
    return done();
}

void VersionTagScanner::finish() {
    while (state_ == State::Body) endBody(true);
    partial_.clear();
    state_ = State::Done;
}

const char* VersionTagScanner::search(const char* data, const char* end) {
    if (!partial_.empty()) {
        // Only the bytes still missing from the tag are compared, or fewer when the block is
        // shorter, so a tag may span several small blocks.
        const std::size_t take = std::min(kTag.size() - partial_.size(), static_cast<std::size_t>(end - data));
        if (std::memcmp(data, kTag.data() + partial_.size(), take) == 0) {
            partial_.append(data, take);
            if (partial_.size() == kTag.size()) {
                partial_.clear();
                body_.clear();
                state_ = State::Body;
            }
            return data + take;
        }
        // "$VER:" holds '$' only at its start, so no other tag can begin
        // inside the partial one: search the new bytes from their start.
        partial_.clear();
    }
    for (const char* p = data;; ++p) {
        p = FindByte(p, end, '$');
        if (p == end) return end;
        const auto available = static_cast<std::size_t>(end - p);
        if (available < kTag.size()) {
            // A block tail that could begin the tag is kept for the next feed; otherwise the
            // search goes on from the next byte.
            if (std::memcmp(p, kTag.data(), available) == 0) {
                partial_.assign(p, available);
                return end;
            }
        } else if (std::memcmp(p, kTag.data(), kTag.size()) == 0) {
            body_.clear();
            state_ = State::Body;
            return p + kTag.size();
        }
    }
}

const char* VersionTagScanner::collectBody(const char* data, const char* end) {
    // At most the room left in body_ is scanned, so body_ never exceeds kBodyLimit.
    const char* const stop = data + std::min(kBodyLimit - body_.size(), static_cast<std::size_t>(end - data));
    const char* const lineEnd = std::find_if(data, stop, IsLineEnd);
    body_.append(data, lineEnd);
    if (lineEnd < stop) {
        endBody(true);
        // The line end is not consumed, so whatever state endBody left also sees it and stops
        // there.
        return lineEnd;
    }
    // A body filled to the limit without a line end is parsed, but its text may continue past it,
    // hence atLineEnd false.
    if (body_.size() == kBodyLimit) endBody(false);
    return stop;
}

void VersionTagScanner::endBody(bool atLineEnd) {
    if (const std::optional<VersionTriple> version = ParseVersionTagBody(body_)) {
        result_ = VersionTag{*version, {}};
        state_ = State::Text;
        // The text starts from the bytes already in body_; with atLineEnd false, Text stays active
        // and the rest of the line arrives through later feeds.
        collectText(body_.data(), body_.data() + body_.size());
        if (atLineEnd) state_ = State::Done;
        return;
    }
    // Not a tag after all: a later "$VER:" may stand inside its bytes.
    const std::string rest = std::move(body_);
    body_.clear();
    state_ = State::Searching;
    // body_ is moved out first so that the nested search can reuse it for a later tag found inside
    // these bytes.
    feed(rest.data(), rest.size());
}

const char* VersionTagScanner::collectText(const char* data, const char* end) {
    std::string& text = result_->text;
    for (; data < end; ++data) {
        if (IsLineEnd(*data) || text.size() == kTextLimit) {
            state_ = State::Done;
            return data;
        }
        // Leading blanks add nothing, because a blank only adds a space once text is non-empty.
        if (!IsBlank(*data)) {
            text += *data;
        } else if (!text.empty() && text.back() != ' ') {
            text += ' ';
        }
    }
    // Reaching the limit exactly at the block's end also ends the scan, without waiting for
    // another byte.
    if (text.size() == kTextLimit) state_ = State::Done;
    return data;
}

std::optional<VersionTag> ReadVersionTagFromStream(const BlockReader& read) {
    std::vector<char> block(kVersionTagBlockSize);
    VersionTagScanner scanner;
    for (;;) {
        // The min keeps a reader that reports more than cap bytes from reading past the block.
        const std::size_t got = std::min(read(block.data(), block.size()), block.size());
        if (got == 0 || scanner.feed(block.data(), got)) break;
    }
    // finish settles a tag cut off by the end of the data, so a last line without a line end still
    // counts.
    scanner.finish();
    return scanner.result();
}

}  // namespace support
