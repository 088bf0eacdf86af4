// Version triples, read from a version text ("Nivelmark 5.2.17") or from the
// "$VER:" tag embedded anywhere in a file's bytes.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace support {

struct VersionTriple {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t release = 0;

    // Major, then minor, then release, each as a number: 5.2.9 < 5.10.0.
    friend auto operator<=>(const VersionTriple&, const VersionTriple&) = default;
};

// A version text: leading blanks skipped; "$..." is read from after its
// first ':'; a first word that does not start with a digit is skipped; then
// major.minor[.release]. Anything short of major and minor gives 0.0.0.
VersionTriple ParseVersionText(std::string_view text);

// What follows "$VER:": blanks, an optional name that does not begin with a
// digit, blanks, major.minor[.release]; none when the numbers do not parse.
std::optional<VersionTriple> ParseVersionTagBody(std::string_view body);

struct VersionTag {
    VersionTriple version;
    // The tag's text for the protocol: from after "$VER:" and its blanks to
    // the line's end, runs of blanks reduced to one, at most 254 characters.
    std::string text;
};

// Finds the first "$VER:" tag that parses in a stream of blocks of any size;
// a tag may span blocks, and tags whose numbers do not parse are passed over.
class VersionTagScanner {
public:
    // True once the result is settled: the caller may stop reading.
    bool feed(const char* data, std::size_t size);
    // The data has ended; a tag cut short by its end is read as far as it goes.
    void finish();
    bool done() const { return state_ == State::Done; }
    // The first tag that parsed; meaningful once done().
    const std::optional<VersionTag>& result() const { return result_; }

private:
    enum class State { Searching, Body, Text, Done };

    const char* search(const char* data, const char* end);
    const char* collectBody(const char* data, const char* end);
    const char* collectText(const char* data, const char* end);
    void endBody(bool atLineEnd);

    State state_ = State::Searching;
    std::string partial_;  // a beginning of "$VER:" at the end of the last block
    std::string body_;     // the bytes after "$VER:" that the numbers are read from
    std::optional<VersionTag> result_;
};

// Block size for reading files: any size gives the same result.
constexpr std::size_t kVersionTagBlockSize = 64 * 1024;

// Fills buf with up to cap bytes; 0 at the end of the data.
using BlockReader = std::function<std::size_t(char* buf, std::size_t cap)>;

std::optional<VersionTag> ReadVersionTagFromStream(const BlockReader& read);

}  // namespace support
