#include "support/format.h"

#include <cmath>
#include <cstdio>

#include "support/encoding.h"

namespace support {

// A double is truncated toward zero; NaN, infinities and magnitudes from 9.2e18, near the int64
// limit, give 0, as do texts, pointers and missing arguments.
std::int64_t FormatArg::asSigned() const {
    switch (kind_) {
        case Kind::Signed: return signed_;
        case Kind::Unsigned: return static_cast<std::int64_t>(unsigned_);
        case Kind::Double: return std::isfinite(double_) && std::fabs(double_) < 9.2e18 ? static_cast<std::int64_t>(double_) : 0;
        default: return 0;
    }
}

// Goes through the signed value, so -1 becomes 0xFFFFFFFFFFFFFFFF and a double becomes its
// truncated integer.
std::uint64_t FormatArg::asUnsigned() const { return static_cast<std::uint64_t>(asSigned()); }

double FormatArg::asDouble() const {
    switch (kind_) {
        case Kind::Double: return double_;
        case Kind::Signed: return static_cast<double>(signed_);
        case Kind::Unsigned: return static_cast<double>(unsigned_);
        default: return 0.0;
    }
}

const FormatArg& ArgCursor::next() {
    static const FormatArg kMissing;
    // Past the end the index stays put and one shared default argument, of kind Missing, is
    // returned.
    return index_ < args_.size() ? args_[index_++] : kMissing;
}

std::string GroupDigits(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A point goes before each digit whose remaining count, itself included, is a multiple of
        // three: for seven digits, before indices 1 and 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back('.');
        out.push_back(digits[i]);
    }
    return out;
}

namespace {

constexpr int kMaxFieldWidth = 4096;  // a bigger width is an input error, not a request for megabytes
constexpr int kDefaultFloatPrecision = 16;
constexpr int kMaxFloatPrecision = 32;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void Pad(FormatSink& sink, std::size_t count, char fill) {
    for (std::size_t i = 0; i < count; ++i) sink.put(fill);
}

// Writes `body` into the field; `sign` stays in front of zero padding.
// `grouping` is the number of group points in a grouped number: the width
// counts digits only, so "%5D" of 1234 gives a blank and "1.234".
void WriteField(FormatSink& sink, const Conversion& conversion, std::string_view sign, std::string_view body,
                bool numeric, std::size_t grouping = 0) {
    // Utf8Length makes the width count code points, so a two-byte "ä" takes one column.
    const std::size_t length = sign.size() + Utf8Length(body) - grouping;
    const std::size_t width = static_cast<std::size_t>(conversion.width);
    const std::size_t padding = width > length ? width - length : 0;
    if (conversion.leftJustify) {
        sink.write(sign);
        sink.write(body);
        Pad(sink, padding, ' ');
    } else if (conversion.zeroPad && numeric) {
        sink.write(sign);
        Pad(sink, padding, '0');
        sink.write(body);
    } else {
        Pad(sink, padding, ' ');
        sink.write(sign);
        sink.write(body);
    }
}

std::string ToBase(std::uint64_t value, unsigned base, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char buffer[64];
    // Fills from the back; 64 places hold any 64-bit value in base 2 or more, and the do-while
    // writes "0" for zero.
    int pos = 64;
    do {
        buffer[--pos] = digits[value % base];
        value /= base;
    } while (value != 0);
    return std::string(buffer + pos, buffer + 64);
}

// The argument's value at the conversion's size: 'l' forces 32 bits, 'L'/'ll'
// 64 bits, none keeps the argument's own width.
bool Use64(const Conversion& conversion, const FormatArg& arg) {
    if (conversion.size64) return true;
    if (conversion.size32) return false;
    return arg.is64();
}

void WriteBad(FormatSink& sink, const Conversion& conversion) { WriteField(sink, conversion, "", "*BAD*", false); }

// A missing argument counts as numeric, so it prints as zero instead of *BAD*.
bool IsNumeric(const FormatArg& arg) {
    return arg.isNumber() || arg.kind() == FormatArg::Kind::Double || arg.kind() == FormatArg::Kind::Missing;
}

void WriteSigned(FormatSink& sink, const Conversion& conversion, const FormatArg& arg, bool grouped) {
    if (!IsNumeric(arg)) return WriteBad(sink, conversion);
    std::int64_t value = arg.asSigned();
    // Without 64 bits the value is cut to 32 and sign-extended: an unsigned 4294967295 under %d
    // prints -1.
    if (!Use64(conversion, arg)) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the most negative int64 from overflowing.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = ToBase(magnitude, 10, false);
    // Counted before grouping so WriteField can leave the points out of the width: 7 digits give
    // (7 - 1) / 3 = 2.
    const std::size_t points = grouped ? (digits.size() - 1) / 3 : 0;
    if (grouped) digits = GroupDigits(digits);
    WriteField(sink, conversion, negative ? "-" : "", digits, true, points);
}

void WriteUnsigned(FormatSink& sink, const Conversion& conversion, const FormatArg& arg, unsigned base, bool upper,
                   bool grouped, std::string_view prefix) {
    if (!IsNumeric(arg)) return WriteBad(sink, conversion);
    std::uint64_t value = arg.asUnsigned();
    if (!Use64(conversion, arg)) value = static_cast<std::uint32_t>(value);
    std::string digits = ToBase(value, base, upper);
    const std::size_t points = grouped ? (digits.size() - 1) / 3 : 0;
    if (grouped) digits = GroupDigits(digits);
    // The prefix is passed as the sign, so zero padding goes after it: %#06x of 255 gives 0x00ff.
    WriteField(sink, conversion, conversion.alternate ? prefix : "", digits, true, points);
}

void WritePointer(FormatSink& sink, const Conversion& conversion, const FormatArg& arg, bool upper) {
    std::uint64_t value = 0;
    if (arg.kind() == FormatArg::Kind::Pointer) {
        value = reinterpret_cast<std::uintptr_t>(arg.pointer());
    } else if (IsNumeric(arg)) {
        value = arg.asUnsigned();
    } else {
        return WriteBad(sink, conversion);
    }
    std::string digits = ToBase(value, 16, upper);
    // Digits are zero-filled to the precision, 16 by default; the field is not numeric, so the '0'
    // flag adds nothing.
    const std::size_t wanted = conversion.precision >= 0 ? static_cast<std::size_t>(conversion.precision) : 16;
    if (digits.size() < wanted) digits.insert(0, wanted - digits.size(), '0');
    WriteField(sink, conversion, "", digits, false);
}

void WriteChar(FormatSink& sink, const Conversion& conversion, const FormatArg& arg, bool printableOnly) {
    if (!IsNumeric(arg)) return WriteBad(sink, conversion);
    std::uint32_t value = static_cast<std::uint32_t>(arg.asUnsigned());
    // Without a size one byte is meant: a Latin-1 character, written in
    // UTF-8 like every other text, so that 0xE4 prints "ä" and not a stray byte.
    if (!conversion.wide && !conversion.size32) value &= 0xFF;
    // C0 controls, DEL and the C1 range count as control characters; %C shows them as '.'.
    const bool control = value < 32 || (value >= 127 && value < 160);
    std::string body;
    if (printableOnly && control) {
        body = ".";
    } else if (value < 0x80) {
        body.push_back(static_cast<char>(value));
    } else {
        AppendUtf8(body, value);
    }
    WriteField(sink, conversion, "", body, false);
}

void EscapeText(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\a': out += "\\a"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case 27: out += "\\e"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default:
                if (static_cast<unsigned char>(c) < 32) break;  // carriage return and other controls are dropped
                // The no-break space (U+00A0) is marked with a backslash.
                if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') out.push_back('\\');
                out.push_back(c);
        }
    }
}

void WriteText(FormatSink& sink, const Conversion& conversion, const FormatArg& arg, bool escaped) {
    std::string converted;
    std::string_view text;
    bool missing = false;
    switch (arg.kind()) {
        case FormatArg::Kind::Text:
            // A text argument built from a null pointer or nullptr has a null text and counts as
            // missing.
            missing = arg.text() == nullptr;
            text = missing ? std::string_view() : std::string_view(arg.text(), arg.size());
            break;
        case FormatArg::Kind::WideText:
            missing = arg.wide() == nullptr;
            if (!missing) converted = WideToUtf8(std::wstring_view(arg.wide(), arg.size()));
            // The view points into the converted string, which lives until the end of this
            // function.
            text = converted;
            break;
        case FormatArg::Kind::Missing: missing = true; break;
        default: return WriteBad(sink, conversion);
    }
    if (missing) text = "*NULL*";
    // Precision counts code points, not bytes: %.2s of "äbc" keeps "äb", three bytes.
    if (conversion.precision >= 0) text = text.substr(0, Utf8Prefix(text, static_cast<std::size_t>(conversion.precision)));

    std::string body;
    body.reserve(text.size() + 2);
    // Quotes are added after the cut, so they count towards the width but not the precision.
    if (conversion.alternate) body.push_back('"');
    // *NULL* is never escaped, so it reads the same with %S as with %s.
    if (escaped && !missing) {
        EscapeText(text, body);
    } else {
        body.append(text);
    }
    if (conversion.alternate) body.push_back('"');
    WriteField(sink, conversion, "", body, false);
}

void WriteFloat(FormatSink& sink, const Conversion& conversion, const FormatArg& arg) {
    if (!IsNumeric(arg)) return WriteBad(sink, conversion);
    const double value = arg.asDouble();
    // Precision defaults to 16 and is capped at 32 digits after the point.
    int precision = conversion.precision >= 0 ? conversion.precision : kDefaultFloatPrecision;
    if (precision > kMaxFloatPrecision) precision = kMaxFloatPrecision;
    if (!std::isfinite(value)) {
        WriteField(sink, conversion, "", std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"), false);
        return;
    }
    // Below 1e300 the integer part has at most 300 digits, so with 32 decimals and the point the
    // text fits the 400-byte buffer.
    if (std::fabs(value) >= 1e300) {  // keeps the buffer bounded; such numbers never reach a protocol line
        WriteField(sink, conversion, value < 0 ? "-" : "", "*BIG*", false);
        return;
    }
    char buffer[400];
    // The magnitude is printed and the sign passed apart, so zero padding goes between the '-' and
    // the digits.
    std::snprintf(buffer, sizeof buffer, "%.*f", precision, std::fabs(value));
    // The value != 0 test drops the minus of a negative zero.
    WriteField(sink, conversion, std::signbit(value) && value != 0 ? "-" : "", buffer, true);
}

// Reads a width or precision: digits, or '*' taking the next argument.
int ReadCount(std::string_view format, std::size_t& pos, ArgCursor& args, bool& negative) {
    // For '*', a negative argument returns its magnitude and sets negative, which the caller reads
    // as left-justify for a width and as no precision.
    negative = false;
    if (pos < format.size() && format[pos] == '*') {
        ++pos;
        const std::int64_t value = args.next().asSigned();
        negative = value < 0;
        const std::int64_t magnitude = negative ? -value : value;
        return magnitude > kMaxFieldWidth ? kMaxFieldWidth : static_cast<int>(magnitude);
    }
    int value = 0;
    while (pos < format.size() && IsDigit(format[pos])) {
        value = value * 10 + (format[pos] - '0');
        // Clamping on each digit keeps the accumulator far from int overflow however long the
        // digit run.
        if (value > kMaxFieldWidth) value = kMaxFieldWidth;
        ++pos;
    }
    return value;
}

}  // namespace

void FormatTo(FormatSink& sink, std::string_view format, std::span<const FormatArg> args,
              ConversionHandler* handler) {
    ArgCursor cursor(args);
    std::size_t pos = 0;
    while (pos < format.size()) {
        // Literal text up to the next '%' goes to the sink in one write.
        const std::size_t percent = format.find('%', pos);
        if (percent == std::string_view::npos) {
            sink.write(format.substr(pos));
            return;
        }
        sink.write(format.substr(pos, percent - pos));
        pos = percent + 1;

        Conversion conversion;
        // Flags may repeat and come in any order; the loop stops at the first other character.
        for (; pos < format.size(); ++pos) {
            const char c = format[pos];
            if (c == '#') conversion.alternate = true;
            else if (c == '-') conversion.leftJustify = true;
            else if (c == '0') conversion.zeroPad = true;
            else break;
        }
        bool negative;
        conversion.width = ReadCount(format, pos, cursor, negative);
        if (negative) conversion.leftJustify = true;
        if (pos < format.size() && format[pos] == '.') {
            ++pos;
            conversion.precision = ReadCount(format, pos, cursor, negative);
            if (negative) conversion.precision = -1;
        }
        // 'l' alone selects 32 bits, 'll' or 'L' 64; 'w' follows any size.
        if (pos < format.size() && format[pos] == 'l') {
            ++pos;
            if (pos < format.size() && format[pos] == 'l') {
                ++pos;
                conversion.size64 = true;
            } else {
                conversion.size32 = true;
            }
        } else if (pos < format.size() && format[pos] == 'L') {
            ++pos;
            conversion.size64 = true;
        }
        if (pos < format.size() && format[pos] == 'w') {
            ++pos;
            conversion.wide = true;
        }
        if (pos >= format.size()) return;  // a format that ends inside a conversion prints nothing more
        conversion.letter = format[pos++];

        switch (conversion.letter) {
            // '%%' consumes no argument.
            case '%': sink.put('%'); break;
            case 'd': case 'i': WriteSigned(sink, conversion, cursor.next(), false); break;
            case 'D': case 'I': WriteSigned(sink, conversion, cursor.next(), true); break;
            case 'u': WriteUnsigned(sink, conversion, cursor.next(), 10, false, false, ""); break;
            case 'U': WriteUnsigned(sink, conversion, cursor.next(), 10, false, true, ""); break;
            case 'x': WriteUnsigned(sink, conversion, cursor.next(), 16, false, false, "0x"); break;
            case 'X': WriteUnsigned(sink, conversion, cursor.next(), 16, true, false, "0X"); break;
            case 'o': case 'O': WriteUnsigned(sink, conversion, cursor.next(), 8, false, false, "0"); break;
            case 'p': WritePointer(sink, conversion, cursor.next(), false); break;
            case 'P': WritePointer(sink, conversion, cursor.next(), true); break;
            case 'c': WriteChar(sink, conversion, cursor.next(), false); break;
            case 'C': WriteChar(sink, conversion, cursor.next(), true); break;
            case 's': WriteText(sink, conversion, cursor.next(), false); break;
            case 'S': WriteText(sink, conversion, cursor.next(), true); break;
            case 'f': WriteFloat(sink, conversion, cursor.next()); break;
            // %n takes and discards one argument so later conversions stay aligned, and writes
            // nothing.
            case 'n': cursor.next(); break;
            default:
                // Without a handler an unknown letter prints nothing and takes no argument.
                if (handler) {
                    const std::string_view rest = format.substr(pos);
                    const std::size_t used = handler->convert(conversion, rest, cursor, sink);
                    // The count is clamped to what remains, so a handler returning too much cannot
                    // move past the end.
                    pos += used < rest.size() ? used : rest.size();
                }
        }
    }
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args, ConversionHandler* handler) {
    std::string out;
    // Reserves the format's length plus 32 bytes as a first guess; the string still grows as
    // needed.
    out.reserve(format.size() + 32);
    StringSink sink(out);
    FormatTo(sink, format, args, handler);
    return out;
}

}  // namespace support
