/*
 * Parses one argument line against a compiled template into a vector of slots. The entry points
 * cut the line at a NUL and, for process lines and texts, to kMaxArgsLineLength. LineParser then
 * compiles the template and, unless raw mode is set, handles the leading keys and "?". It drives
 * an ArgsScanner, positioned after those keys, through parseToken until the line ends. Each token
 * is matched as a keyword, else placed in a free positional, /F or /M item, and storeValue or
 * storeSwitch fills the slot and marks the item used.
 */
#include "run_state/args_parser.h"

#include <algorithm>

#include "run_state/args_list.h"
#include "run_state/args_scanner.h"
#include "support/encoding.h"
#include "support/format.h"

namespace run_state {

// An index past the items gets one shared static empty slot, so callers may ask for any index
// without checking slotCount first.
const ArgSlot& ArgsParse::slot(std::size_t index) const {
    static const ArgSlot kEmpty;
    return index < slots_.size() ? slots_[index] : kEmpty;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// 99 exceeds every base used (8, 10, 16), so any non-digit stops the reading loop in
// ArgNumberValue.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// An integer literal with automatic base: decimal, "0x" hexadecimal or a
// leading "0" octal. Reading stops at the first character that is not a
// digit of the base; values beyond 32 bits stay at the nearest limit.
std::int32_t ArgNumberValue(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    int base = 10;
    // "0x" switches to hex only when a hex digit follows: "0x1F" gives 31, while "0xZ" stays
    // octal, reads just the "0" and gives 0.
    if (pos < text.size() && text[pos] == '0') {
        base = 8;
        if (pos + 2 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X') && DigitValue(text[pos + 2]) < 16) {
            base = 16;
            pos += 2;
        }
    }
    // Clamping at 2^31 on each step keeps the 64-bit product from overflowing. A negative value
    // may reach -2^31 but a positive one is cut to 2^31-1, so "-99999999999" gives -2147483648 and
    // "99999999999" gives 2147483647.
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t value = 0;
    for (; pos < text.size() && DigitValue(text[pos]) < base; ++pos) {
        value = std::min(value * base + DigitValue(text[pos]), kLimit);
    }
    if (negative) return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(std::min(value, kLimit - 1));
}

// The code point that starts `text` (U+FFFD for an invalid byte) and its length in bytes.
char32_t FirstCodePoint(std::string_view text, std::size_t& length) {
    // At least one byte is always counted, so the caller's position moves forward even on a byte
    // that starts no valid character.
    length = std::max<std::size_t>(1, support::Utf8Prefix(text, 1));
    const std::wstring wide = support::Utf8ToWide(text.substr(0, length));
    if (wide.size() == 2) {  // a surrogate pair where wchar_t has 16 bits
        return 0x10000 + ((static_cast<char32_t>(wide[0]) - 0xD800) << 10) + (static_cast<char32_t>(wide[1]) - 0xDC00);
    }
    return wide.empty() ? 0xFFFD : static_cast<char32_t>(wide[0]);
}

// Holds the state of one parse: its own compiled items, whose kArgUsed bits it sets as values
// arrive, and the slots indexed by item.slot that run moves into the ArgsParse.
class LineParser {
public:
    LineParser(std::string_view line, std::string_view templ, std::uint32_t flags, ArgsMessageSink* sink)
        : line_(line), templ_(templ), flags_(flags), sink_(sink) {}

    std::unique_ptr<ArgsParse> run(std::size_t slotCount);

private:
    bool quiet() const { return (flags_ & kArgsQuiet) != 0 || sink_ == nullptr; }
    void error(std::string_view text) {
        if (!quiet()) sink_->errorText(text);
    }
    void output(std::string_view text) {
        if (!quiet()) sink_->outputText(text);
    }

    bool preParse(std::size_t& pos);
    bool parseTokens();
    bool parseToken();
    bool storeValue(ArgItem& item, std::string_view value);
    bool storeSwitch(ArgItem& item, const ArgToken& keyword);
    bool fillPositional(const ArgToken& token);
    ArgItem* findKeyword(const ArgToken& token);
    ArgItem* freeBlockItem();
    ArgItem* itemWith(std::uint32_t flag);

    std::string_view line_;
    std::string_view templ_;
    std::uint32_t flags_;
    ArgsMessageSink* sink_;
    ArgsScanner scanner_{std::string_view()};
    std::vector<ArgItem> items_;
    std::vector<ArgSlot> slots_;
};

std::unique_ptr<ArgsParse> LineParser::run(std::size_t slotCount) {
    ArgTemplate compiled = CompileArgTemplate(templ_, slotCount);
    if (!compiled.valid()) {
        error(support::Format("ArgsErr: bad Template (%s): %s\n", ArgTemplateErrorName(compiled.error), templ_));
        return nullptr;
    }
    items_ = std::move(compiled.items);
    // There is one slot per item, not per slotCount, so ArgsParse::slotCount reports the item
    // count and higher indexes fall back to the empty slot.
    slots_.resize(items_.size());

    std::size_t pos = 0;
    if (!(flags_ & kArgsRawLine) && !preParse(pos)) return nullptr;
    scanner_ = ArgsScanner(line_, pos);
    if (!parseTokens()) return nullptr;

    bool complete = true;
    for (const ArgItem& item : items_) {
        if (item.has(kArgAlways) && !item.has(kArgUsed)) {
            error(support::Format("ArgsErr: /A unused, Template=%s\n", item.name));
            complete = false;
        }
    }
    if (!complete) return nullptr;
    if (flags_ & kArgsListAfterParse) output(ArgumentListText(items_, slots_, (flags_ & kArgsRawLine) != 0));
    return std::make_unique<ArgsParse>(std::move(slots_));
}

// The "??" line, the keys in braces and the "?" line.
bool LineParser::preParse(std::size_t& pos) {
    while (pos < line_.size() && IsBlank(line_[pos])) ++pos;
    const std::string_view line = line_.substr(pos);
    if (line.starts_with("??")) return false;
    if (line.starts_with("{")) {
        // Keys run from after "{" up to the first blank. "," and "}" are simply skipped, so any
        // characters after "}" and before a blank are read as keys too.
        for (++pos; pos < line_.size() && !IsBlank(line_[pos]);) {
            const char key = line_[pos];
            std::size_t length = 1;
            switch (key) {
                case '^':
                case '!':
                    flags_ |= kArgsListAfterParse;
                    break;
                case '*':
                    // "{*}" sends the template to the error text and ends the parse as a failure.
                    error(support::Format("%s\n", templ_));
                    return false;
                case '?':
                    output("Keys: {?,%,^,!,*}\n");
                    break;
                case ',':
                case '}':
                    break;
                default: {
                    // An unknown key is reported but does not fail the parse. `length` covers its
                    // whole UTF-8 sequence, so the next key starts after it.
                    const char32_t codePoint = FirstCodePoint(line_.substr(pos), length);
                    error(support::Format("Unknown Key '%lc'\n", static_cast<std::uint32_t>(codePoint)));
                }
            }
            pos += length;
        }
        while (pos < line_.size() && IsBlank(line_[pos])) ++pos;
    }
    // After any keys, a "?" prints the template followed by ":" as error text and fails the parse.
    if (pos < line_.size() && line_[pos] == '?') {
        error(support::Format("%s:", templ_));
        return false;
    }
    return true;
}

bool LineParser::parseTokens() {
    while (scanner_.peek() != 0) {
        if (!parseToken()) return false;
    }
    return true;
}

// One step of the main loop: a token and, for a keyword, its value.
bool LineParser::parseToken() {
    ArgToken token;
    const char first = scanner_.peek();
    // A value that starts with a bracket or a quote goes to the first free /B item without /K.
    // When there is none, the block's text goes on below to be matched as a keyword or positional
    // word.
    if (first == '{' || first == '[' || first == '(' || first == '"') {
        token = scanner_.readBlock();
        if (ArgItem* item = freeBlockItem()) return storeValue(*item, token.text);
    } else {
        token = scanner_.readToken();
    }
    // Only a bracket block can be empty and unquoted here, so "{}" or "()" discards the rest of
    // the line and the parse succeeds. An empty "" is quoted and goes on as a word.
    if (token.text.empty() && !token.quoted) {  // an empty block ends the line
        scanner_.takeRest();
        return true;
    }
    ArgItem* item = findKeyword(token);
    if (item == nullptr) return fillPositional(token);
    if (item->has(kArgFinal)) {
        scanner_.peek();  // the value starts at its first character, also after "="
        return storeValue(*item, scanner_.takeRest());
    }
    if (item->has(kArgSwitch | kArgToggle)) return storeSwitch(*item, token);
    // A /B keyword item takes a block, so "KEY {a b}" stores "a b". Other items take one token.
    const ArgToken value = item->has(kArgBlock) ? scanner_.readBlock() : scanner_.readToken();
    return storeValue(*item, value.text);
}

ArgItem* LineParser::findKeyword(const ArgToken& token) {
    for (ArgItem& item : items_) {
        // A quoted word is a value unless it names the first item.
        if (token.quoted && &item != &items_.front()) break;
        // Once an item other than /M has a value, its name stops matching, so a repeated keyword
        // is handled as a positional word.
        if (item.has(kArgUsed) && !item.has(kArgMultiple)) continue;
        if (EqualsNoCase(token.text, item.name) || (!item.alias.empty() && EqualsNoCase(token.text, item.alias))) {
            return &item;
        }
    }
    return nullptr;
}

ArgItem* LineParser::freeBlockItem() {
    for (ArgItem& item : items_) {
        if (item.has(kArgBlock) && !item.has(kArgKeyword) && (!item.has(kArgUsed) || item.has(kArgMultiple))) {
            return &item;
        }
    }
    return nullptr;
}

// Returns the first item with any bit of `flag`. A valid template has at most one /M or /F item,
// so for those flags this finds the only one.
ArgItem* LineParser::itemWith(std::uint32_t flag) {
    for (ArgItem& item : items_) {
        if (item.has(flag)) return &item;
    }
    return nullptr;
}

// A word that is no keyword fills the first free positional item, else the
// /F item takes the rest of the line, else the /M item collects it.
bool LineParser::fillPositional(const ArgToken& token) {
    constexpr std::uint32_t kNotPositional =
        kArgUsed | kArgSwitch | kArgKeyword | kArgToggle | kArgMultiple | kArgFinal;
    for (ArgItem& item : items_) {
        if (item.has(kNotPositional)) continue;
        // A positional /N item only takes a word that starts with a digit, so "-5" or "+5" passes
        // it by and goes on to the next item.
        if (item.has(kArgNumeric) && (token.text.empty() || !IsDigit(token.text.front()))) continue;
        return storeValue(item, token.text);
    }
    if (ArgItem* final = itemWith(kArgFinal)) {
        if (final->has(kArgKeyword)) {
            error(support::Format("ArgsErr: /F/K without args, Template=%s String=|%s|\n", final->name, token.text));
            return false;
        }
        // Rewinding to token.start makes the /F value include the word itself, with its opening
        // quote if it had one. The line `a b c` with only /F left gives "a b c".
        scanner_.setPosition(token.start);
        return storeValue(*final, scanner_.takeRest());
    }
    if (ArgItem* multiple = itemWith(kArgMultiple)) {
        if (multiple->has(kArgKeyword)) {
            error(support::Format("ArgsErr: /M/K without args, Template=%s String=|%s|\n", multiple->name, token.text));
            return false;
        }
        return storeValue(*multiple, token.text);
    }
    error(support::Format("ArgsErr: Unknown |%s|\n", token.text));
    return false;
}

// "KEY" alone sets a switch or inverts a toggle; "KEY=ON", "KEY=OFF",
// "KEY=TOGGLE" and "KEY=1" / "KEY=0" say what it becomes.
bool LineParser::storeSwitch(ArgItem& item, const ArgToken& keyword) {
    ArgSlot& slot = slots_[item.slot];
    // The next token is read only to see whether it is a value. Without an "=" the scanner is
    // rewound, so that token is parsed again on its own.
    const std::size_t before = scanner_.position();
    ArgToken value = scanner_.readToken();
    const bool valueFollows = keyword.followedByEquals || value.text.starts_with("=");
    if (!valueFollows) scanner_.setPosition(before);
    std::string_view text = valueFollows ? value.text : std::string_view();
    if (text.starts_with("=")) text.remove_prefix(1);

    if (!valueFollows) {
        slot.number = item.has(kArgToggle) && slot.number != 0 ? 0 : 1;
    } else if (EqualsNoCase(text, "ON")) {
        slot.number = 1;
    } else if (EqualsNoCase(text, "OFF")) {
        slot.number = 0;
    } else if (EqualsNoCase(text, "TOGGLE")) {
        slot.number = slot.number != 0 ? 0 : 1;
    } else if (!text.empty() && IsDigit(text.front())) {
        slot.number = text.front() == '1' ? 1 : 0;
    } else {
        // Any other value fails the parse without a message.
        return false;
    }
    // A switch left at 0 is not marked given, yet the item is still marked used, so its keyword is
    // not matched again.
    slot.given = slot.number != 0;
    item.flags |= kArgUsed;
    return true;
}

bool LineParser::storeValue(ArgItem& item, std::string_view value) {
    ArgSlot& slot = slots_[item.slot];
    if (item.has(kArgMultiple)) {
        if (slot.list.size() >= kMaxArgsListEntries) {
            error(support::Format("ArgsErr: /M too many args, Template=%s\n", item.name));
            return false;
        }
        slot.list.emplace_back(value);
    } else if (item.has(kArgNumeric)) {
        if (value.empty()) {
            error(support::Format("ArgsErr: /N without args, Template=%s\n", item.name));
            return false;
        }
        // The number is stored even when no digit is read: a keyword /N value "abc" gives 0.
        slot.number = ArgNumberValue(value);
    } else {
        slot.text = value;
    }
    slot.given = true;
    item.flags |= kArgUsed;
    return true;
}

// The line up to a NUL and at most kMaxArgsLineLength bytes, cut between
// two characters rather than inside one.
std::string_view LimitLine(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.size() <= kMaxArgsLineLength) return text;
    std::size_t cut = kMaxArgsLineLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

}  // namespace

std::unique_ptr<ArgsParse> ParseArgs(std::string_view line, std::string_view templ, std::size_t slotCount,
                                     std::uint32_t flags, ArgsMessageSink* sink) {
    LineParser parser(line.substr(0, line.find('\0')), templ, flags, sink);
    return parser.run(slotCount);
}

std::unique_ptr<ArgsParse> ReadArgsLine(std::string_view processCommandLine, std::string_view templ,
                                        std::size_t slotCount, ArgsMessageSink* sink) {
    std::string_view line = LimitLine(processCommandLine);
    // Without a leading quote, the program path ends at the first space. npos is clamped to the
    // size, so a line with no space leaves no arguments.
    std::size_t pathEnd = std::min(line.find(' '), line.size());
    // `"my app" KEY=1` puts pathEnd just past the closing quote, leaving "KEY=1" after the blanks.
    // An unclosed quote makes the whole line the path.
    if (line.starts_with('"')) {
        const std::size_t quote = line.find('"', 1);
        pathEnd = quote == std::string_view::npos ? line.size() : quote + 1;
    }
    line.remove_prefix(pathEnd);
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    return ParseArgs(line, templ, slotCount, 0, sink);
}

std::unique_ptr<ArgsParse> ReadArgsText(std::string_view line, std::string_view templ, std::size_t slotCount,
                                        ArgsMessageSink* sink) {
    std::string text(LimitLine(line));
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == '\f'; }, ' ');
    return ParseArgs(text, templ, slotCount, kArgsQuiet, sink);
}

}  // namespace run_state
