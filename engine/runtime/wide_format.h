// The engine's small printf for wide (UTF-16) text, used by the fonts and the
// screens. Type-safe: arguments are wrapped in WideFormatArgument, so a
// mismatch is detected instead of reading garbage.
//
// Directives: "%%"; then an optional "0" flag, an optional width, an optional
// "." precision (used by "f" only), an optional "l" (ignored), and one of
//   s      wide text, right-aligned in the width with spaces; a null text ends
//          formatting with result 0
//   d, i   an integer, right-aligned with spaces or zeros; a negative number
//          gets a leading "-" and zeros go between it and the digits
//   u      as d, with a negative number shown modulo 2^32 as an unsigned
//          32-bit value
//   f      a double in fixed notation, precision 6 unless given
// Any other directive is copied as it stands. A missing argument, or one of
// the wrong kind (an integer is accepted for "f"), ends formatting with
// result 0. Widths are capped at kMaxFormatWidth and precisions at
// kMaxFormatPrecision so a damaged format cannot ask for unbounded output.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace TAV {

constexpr int kMaxFormatWidth = 1024;
constexpr int kMaxFormatPrecision = 64;

class WideFormatArgument {
public:
    enum class Kind { Text, Integer, Real };

    WideFormatArgument(const char16_t* text)
        : kind_(Kind::Text), isNull_(text == nullptr), text_(text == nullptr ? u"" : text) {}
    WideFormatArgument(std::nullptr_t) : kind_(Kind::Text), isNull_(true) {}
    WideFormatArgument(std::u16string_view text) : kind_(Kind::Text), text_(text) {}
    WideFormatArgument(const std::u16string& text) : kind_(Kind::Text), text_(text) {}
    template <std::integral Integer>
    WideFormatArgument(Integer value) : kind_(Kind::Integer), integer_(static_cast<int64_t>(value)) {}
    template <std::floating_point Real>
    WideFormatArgument(Real value) : kind_(Kind::Real), real_(static_cast<double>(value)) {}

    Kind kind() const { return kind_; }
    bool isNullText() const { return isNull_; }
    std::u16string_view text() const { return text_; }
    int64_t integer() const { return integer_; }
    double real() const { return kind_ == Kind::Integer ? static_cast<double>(integer_) : real_; }

private:
    Kind kind_;
    bool isNull_ = false;
    std::u16string_view text_;
    int64_t integer_ = 0;
    double real_ = 0.0;
};

// Formats into destination (capacity in wide characters, terminator
// included). The output is always terminated. Returns the number of
// characters written; -1 when the capacity ran out first (the output holds
// what fitted); 0 with nothing written when capacity is 0 or format null; 0
// after a null text or an unfit argument.
int wideFormatArguments(char16_t* destination, size_t capacity, const char16_t* format,
                        std::span<const WideFormatArgument> arguments);

// The same without a capacity limit; after a null text or an unfit argument
// the text is what was formatted up to that point.
std::u16string wideFormatArgumentsToString(std::u16string_view format, std::span<const WideFormatArgument> arguments);

template <typename... Arguments>
int wideFormat(char16_t* destination, size_t capacity, const char16_t* format, const Arguments&... arguments) {
    const std::array<WideFormatArgument, sizeof...(Arguments)> list{WideFormatArgument(arguments)...};
    return wideFormatArguments(destination, capacity, format, list);
}

template <typename... Arguments>
std::u16string wideFormatString(std::u16string_view format, const Arguments&... arguments) {
    const std::array<WideFormatArgument, sizeof...(Arguments)> list{WideFormatArgument(arguments)...};
    return wideFormatArgumentsToString(format, list);
}

}  // namespace TAV
