// The program's own formatted printing: percent conversions with grouped
// decimals (%D, %LD), quoted and escaped texts (%#s, %#S), 64-bit sizes
// (L, ll) and open conversions that a caller's handler supplies.
//
// Arguments are typed (FormatArg), never C varargs: a conversion that does
// not fit its argument prints something harmless instead of reading garbage.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace support {

class FormatArg {
public:
    enum class Kind : std::uint8_t { Missing, Signed, Unsigned, Double, Text, WideText, Pointer };

    FormatArg() {}
    template <typename T>
        requires std::is_integral_v<T>
    FormatArg(T value) {  // NOLINT(google-explicit-constructor): typed variadic packing
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = value;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = value;
        }
        bits64_ = sizeof(T) > 4;
    }
    template <typename E>
        requires std::is_enum_v<E>
    FormatArg(E value) : FormatArg(static_cast<std::underlying_type_t<E>>(value)) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(const char* text)
        : kind_(Kind::Text), text_(text), size_(text ? std::char_traits<char>::length(text) : 0) {}
    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text.data() ? text.data() : ""), size_(text.size()) {}
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text.data()), size_(text.size()) {}
    FormatArg(const wchar_t* text)
        : kind_(Kind::WideText), wide_(text), size_(text ? std::char_traits<wchar_t>::length(text) : 0) {}
    FormatArg(const std::wstring& text) : kind_(Kind::WideText), wide_(text.data()), size_(text.size()) {}
    FormatArg(std::nullptr_t) : kind_(Kind::Text) {}
    FormatArg(const void* pointer) : kind_(Kind::Pointer), pointer_(pointer) {}

    Kind kind() const { return kind_; }
    bool is64() const { return bits64_; }
    bool isNumber() const { return kind_ == Kind::Signed || kind_ == Kind::Unsigned; }
    std::int64_t asSigned() const;
    std::uint64_t asUnsigned() const;
    double asDouble() const;
    const char* text() const { return text_; }  // null for a missing text
    std::size_t size() const { return size_; }
    const wchar_t* wide() const { return wide_; }
    const void* pointer() const { return pointer_; }

private:
    Kind kind_ = Kind::Missing;
    bool bits64_ = false;
    union {
        std::int64_t signed_ = 0;
        std::uint64_t unsigned_;
        double double_;
        const void* pointer_;
    };
    const char* text_ = nullptr;
    const wchar_t* wide_ = nullptr;
    std::size_t size_ = 0;
};

// Receives every character a format produces.
class FormatSink {
public:
    virtual ~FormatSink() = default;
    virtual void put(char c) = 0;
    virtual void write(std::string_view text) {
        for (char c : text) put(c);
    }
};

// Appends to a growing text.
class StringSink final : public FormatSink {
public:
    explicit StringSink(std::string& target) : target_(target) {}
    void put(char c) override { target_.push_back(c); }
    void write(std::string_view text) override { target_.append(text); }

private:
    std::string& target_;
};

// One conversion as the formatter parsed it, handed to a caller's handler
// for the letters the formatter does not know itself.
struct Conversion {
    char letter = 0;
    bool alternate = false;  // '#'
    bool leftJustify = false;
    bool zeroPad = false;
    bool size32 = false;     // 'l'
    bool size64 = false;     // 'L' or 'll'
    bool wide = false;       // 'w'
    int width = 0;
    int precision = -1;      // -1: none
};

class ArgCursor {
public:
    explicit ArgCursor(std::span<const FormatArg> args) : args_(args) {}
    // The next argument, or a missing one when the caller gave too few.
    const FormatArg& next();

private:
    std::span<const FormatArg> args_;
    std::size_t index_ = 0;
};

class ConversionHandler {
public:
    virtual ~ConversionHandler() = default;
    // `rest` is the format after the conversion letter; return how many of
    // its characters the conversion consumed (e.g. the digits of "%k19").
    virtual std::size_t convert(const Conversion& conversion, std::string_view rest, ArgCursor& args,
                                FormatSink& sink) = 0;
};

void FormatTo(FormatSink& sink, std::string_view format, std::span<const FormatArg> args,
              ConversionHandler* handler = nullptr);

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args,
                       ConversionHandler* handler = nullptr);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const FormatArg packed[] = {FormatArg(args)..., FormatArg()};
    return FormatArgs(format, std::span<const FormatArg>(packed, sizeof...(Args)));
}

// Writes digits grouped by three with '.' between groups: 1234567 -> 1.234.567.
std::string GroupDigits(std::string_view digits);

}  // namespace support
