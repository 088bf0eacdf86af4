/*
 * Holds the run's variables in one heap-allocated table indexed directly by identifier. Until
 * CreateVariableTable runs, and after ReleaseVariableTable, every setter does nothing and every
 * getter returns empty text, 0 or false. ExpandText and FormatWithVariables both pass text to
 * support::FormatArgs with a VariableConversions handler. The handler reads variables through the
 * public getters and recurses into the texts they bring in. ListVariables writes a readable
 * listing of the named variables to the protocol.
 */
#include "run_state/variables.h"

#include <array>
#include <ctime>
#include <memory>

#include "run_state/protocol.h"

namespace run_state {
namespace {

// hasText is separate from text, so a variable set to the empty text still counts as set. The
// number is independent of the text, and given matters only to SetVariableDefault.
struct Variable {
    std::string text;
    bool hasText = false;
    std::int32_t number = 0;
    bool given = false;
};

using Table = std::array<Variable, kVariableSlots>;
std::unique_ptr<Table> gTable;

bool IsValidId(int id) { return id >= kFirstVariable && id <= kLastVariable; }

// The identifier is the array index, so slot 0 is never returned; returns null without a table or
// for an identifier out of range.
Variable* Slot(int id) {
    if (!gTable || !IsValidId(id)) return nullptr;
    return &(*gTable)[static_cast<std::size_t>(id)];
}

// A static empty string, so the reference returned for a bad identifier stays valid.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// A chain of references is followed this deep; a variable that refers to
// itself ends there with its raw text.
constexpr int kReferenceDepth = 17;

std::string ExpandAtDepth(std::string_view text, int depth);

// The variable conversions: "%k<digits>" a variable's text, expanded in
// turn; "%y" the text of the variable named by the next argument; "%K1" the
// current year. What a variable brings in is never read as a format again,
// so a "%" that its expansion leaves (a path with "100%") stays as it is.
class VariableConversions final : public support::ConversionHandler {
public:
    explicit VariableConversions(int depth) : depth_(depth) {}

    // Returns how many characters of rest the conversion consumed after its letter.
    std::size_t convert(const support::Conversion& conversion, std::string_view rest, support::ArgCursor& args,
                        support::FormatSink& sink) override {
        switch (conversion.letter) {
            case 'k': {
                int id = 0;
                // A missing or textless variable writes nothing, but its digits are still
                // consumed. "%k" with no digits reads identifier 0 and writes nothing.
                const std::size_t digits = ReadNumber(rest, id);
                if (VariableHasText(id)) {
                    const std::string& text = GetVariableText(id);
                    // Each level of reference adds one to depth, and at kReferenceDepth the text
                    // is written unexpanded. So variable 5 set to "%k5" is expanded 17 levels deep
                    // and leaves "%k5" in the output.
                    sink.write(depth_ < kReferenceDepth ? ExpandAtDepth(text, depth_ + 1) : text);
                }
                return digits;
            }
            case 'y': {
                // Takes one argument and writes the named variable's text raw, without expanding
                // its references; a non-number or out-of-range argument writes nothing.
                const support::FormatArg& arg = args.next();
                const std::int64_t id = arg.asSigned();
                if (arg.isNumber() && id >= kFirstVariable && id <= kLastVariable &&
                    VariableHasText(static_cast<int>(id)))
                    sink.write(GetVariableText(static_cast<int>(id)));
                return 0;
            }
            case 'K': {
                int which = 0;
                const std::size_t digits = ReadNumber(rest, which);
                // Only "%K1" writes something, the four-digit year; any other digits are consumed
                // and produce nothing.
                if (which == 1) sink.write(support::Format("%04d", CurrentYear()));
                return digits;
            }
            default:
                return 0;  // an unknown conversion produces nothing
        }
    }

private:
    int depth_;

    // Takes every digit that follows; a number too big for any identifier
    // stays out of range instead of overflowing.
    static std::size_t ReadNumber(std::string_view text, int& number) {
        std::size_t pos = 0;
        long long value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Once value reaches 100000 it stops growing: "1234567" gives 123456, which is out of
            // range, while all seven digits are consumed.
            if (value < 100000) value = value * 10 + (text[pos] - '0');
            ++pos;
        }
        number = static_cast<int>(value);
        return pos;
    }

    static int CurrentYear() {
        const std::time_t now = std::time(nullptr);
        const std::tm* local = std::localtime(&now);  // one thread: the shared buffer is safe here
        // Falls back to 1970 when localtime fails.
        return local ? local->tm_year + 1900 : 1970;
    }
};

std::string ExpandAtDepth(std::string_view text, int depth) {
    // Text without a "%" is returned as is, without running the formatter.
    if (text.find('%') == std::string_view::npos) return std::string(text);
    VariableConversions conversions(depth);
    return support::FormatArgs(text, {}, &conversions);
}

struct NamedVariable {
    int id;
    const char* name;
};

// The listing order of the protocol's variable listing.
constexpr NamedVariable kNamedVariables[] = {
    {1, "ProductName"},
    {63, "ViewProductName"},
    {4, "PathVersion"},
    {60, "ProductVersion"},
    {5, "ProductAndVersion"},
    {9, "DstAppPath"},
    {10, "DstAppSize"},
    {11, "RegProductName"},
    {12, "SysProductName"},
    {13, "InstallMode"},
    {14, "DoModify"},
    {18, "SrcAppPath"},
    {19, "DstEnterAppPath"},
    {24, "StartmenuEnterPath"},
    {25, "StartmenuAppName"},
    {26, "KickstartExeName"},
    {28, "WelcomeUpdateTitle"},
    {34, "UninstallOption"},
    {46, "DesktopAppName"},
    {47, "SysPersonalPath"},
    {48, "AppPersonalPath"},
    {61, "SysAllAppDataPath"},
    {90, "SysUsrAppDataPath"},
    {62, "SysAllDocumentsPath"},
    {80, "SysUsrDesktopPath"},
    {81, "SysUsrStartmenuPath"},
    {51, "SrcRawCopyPath"},
    {52, "DstRawCopyPath"},
    {53, "SrcRawCopyPattern"},
    {49, "SrcPersonalPath"},
    {50, "SrcPersonalPattern"},
    {73, "SrcAllAppDataPath"},
    {75, "DstAllAppDataPath"},
    {74, "SrcAllDocumentsPath"},
    {76, "DstAllDocumentsPath"},
    {77, "ShortcutViewName1"},
    {78, "ShortcutPath1"},
    {79, "ShortcutAttr1"},
    {82, "ReqWinMedia"},
    {84, "ExtraPackName"},
    {86, "ExtraPackMinVer"},
    {87, "ExtraPackMaxVer"},
    {88, "MustMinVer"},
};

}  // namespace

void CreateVariableTable() { gTable = std::make_unique<Table>(); }
void ReleaseVariableTable() { gTable.reset(); }

void SetVariableText(int id, std::string_view text, support::SourceEncoding encoding) {
    Variable* v = Slot(id);
    if (!v) return;
    // Stores the text converted to UTF-8; even an empty text marks the variable as set.
    v->text = support::ToUtf8(text, encoding);
    v->hasText = true;
}

void SetVariableDefault(int id, std::string_view text, support::SourceEncoding encoding) {
    Variable* v = Slot(id);
    // Skips a variable the arguments gave, so a default never overwrites it.
    if (v && !v->given) SetVariableText(id, text, encoding);
}

void SetVariableNumber(int id, std::int32_t number) {
    // Leaves the text alone, since text and number are kept separately.
    if (Variable* v = Slot(id)) v->number = number;
}

void SetVariableGiven(int id, bool given) {
    if (Variable* v = Slot(id)) v->given = given;
}

const std::string& GetVariableText(int id) {
    const Variable* v = Slot(id);
    return v ? v->text : EmptyText();
}

bool VariableHasText(int id) {
    const Variable* v = Slot(id);
    return v && v->hasText;
}

std::int32_t GetVariableNumber(int id) {
    const Variable* v = Slot(id);
    return v ? v->number : 0;
}

bool IsVariableGiven(int id) {
    const Variable* v = Slot(id);
    return v && v->given;
}

std::string FormatWithVariables(std::string_view format, std::span<const support::FormatArg> args) {
    // Starts at depth 0, so references in the format and the texts they bring get the full depth.
    VariableConversions conversions(0);
    return support::FormatArgs(format, args, &conversions);
}

std::string LiteralForExpansion(std::string_view text) {
    std::string literal;
    literal.reserve(text.size());
    for (const char c : text) {
        literal += c;
        // "100%" becomes "100%%", which ExpandText turns back into "100%".
        if (c == '%') literal += '%';
    }
    return literal;
}

std::string ExpandText(std::string_view text) { return ExpandAtDepth(text, 0); }

std::string ExpandVariable(int id) {
    if (!IsValidId(id)) return "**wrong**";
    if (!VariableHasText(id)) return "**NULL**";
    return ExpandText(GetVariableText(id));
}

void ListVariables() {
    // Each line is a separate protocol entry, so the file is opened and closed once per line.
    LogPlain(nullptr, "\nList of variables:\n");
    for (const NamedVariable& named : kNamedVariables) {
        // A variable with text is shown raw and, when expansion changes it, expanded as well; each
        // text is cut at 1000 characters and the name at 24.
        if (VariableHasText(named.id)) {
            const std::string& raw = GetVariableText(named.id);
            const std::string expanded = ExpandText(raw);
            if (expanded != raw) {
                LogPlain(nullptr, "%2d %24.24s {%.1000s} -> {%.1000s}\n", named.id, named.name, raw, expanded);
            } else {
                LogPlain(nullptr, "%2d %24.24s {%.1000s}\n", named.id, named.name, raw);
            }
        } else if (GetVariableNumber(named.id) != 0) {
            const std::int32_t number = GetVariableNumber(named.id);
            LogPlain(nullptr, "%2d %24.24s [%D, %#x]\n", named.id, named.name, number, number);
        }
    }
    LogPlain(nullptr, "\n\n");
}

}  // namespace run_state
