// The argument line parser: reads one line of keyword arguments against a
// template (run_state/args_template.h) into one result slot per template item.
//
// A line may begin with keys in braces ("{^}" prints the argument list after
// the parse, "{*}" the template, "{?}" the keys); a line that begins with
// "?" prints the template and fails. Errors fail the whole parse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "run_state/args_template.h"

namespace run_state {

// Longer command lines and texts are cut to this many bytes.
constexpr std::size_t kMaxArgsLineLength = 7999;
// The most values an /M item collects.
constexpr std::size_t kMaxArgsListEntries = 256;

// One slot of the result: empty (not given) until the parse fills it.
// A switch or toggle that ends off counts as not given, so that applying a
// parse never turns a switch off.
struct ArgSlot {
    bool given = false;
    std::int32_t number = 0;        // /S and /T: 1 or 0; /N: the number
    std::string text;               // other items: the value text
    std::vector<std::string> list;  // /M: the entries (at most 256)
};

// Where the texts for the standard error and output streams go; a GUI
// program has no console, so the caller decides (the setup sends them to
// its protocol).
class ArgsMessageSink {
public:
    virtual ~ArgsMessageSink() = default;
    virtual void errorText(std::string_view text) = 0;
    virtual void outputText(std::string_view text) = 0;
};

// A successful parse; destroying it frees all values.
class ArgsParse {
public:
    explicit ArgsParse(std::vector<ArgSlot> slots) : slots_(std::move(slots)) {}

    // Slots past the template's items are empty.
    const ArgSlot& slot(std::size_t index) const;
    // The number of template items.
    std::size_t slotCount() const { return slots_.size(); }

private:
    std::vector<ArgSlot> slots_;
};

enum ArgsParseFlag : std::uint32_t {
    kArgsRawLine = 1,         // no keys and no "?" / "??" handling before the parse
    kArgsListAfterParse = 4,  // print the argument list after a successful parse
    kArgsQuiet = 8,           // no texts at all; the effects of keys stay
};

// Parses `line` as it is (up to a NUL character, which ends it) with the
// ArgsParseFlag bits in `flags`. Null on failure; `sink` may be null.
std::unique_ptr<ArgsParse> ParseArgs(std::string_view line, std::string_view templ, std::size_t slotCount,
                                     std::uint32_t flags, ArgsMessageSink* sink);

// Parses the process command line, with texts: cut to kMaxArgsLineLength,
// without the program's own path ("quoted" or up to the first blank).
std::unique_ptr<ArgsParse> ReadArgsLine(std::string_view processCommandLine, std::string_view templ,
                                        std::size_t slotCount, ArgsMessageSink* sink);

// Parses a text in quiet mode, so nothing reaches `sink`: cut to
// kMaxArgsLineLength, with tabs, line feeds, carriage returns and form feeds
// read as blanks.
std::unique_ptr<ArgsParse> ReadArgsText(std::string_view line, std::string_view templ, std::size_t slotCount,
                                        ArgsMessageSink* sink);

}  // namespace run_state
