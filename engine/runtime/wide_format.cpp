// The wide formatter: one pass over the format, writing through a sink that
// is either a fixed buffer or a growing string. Numbers go through
// std::to_chars, so the output never depends on the C locale.
#include "engine/runtime/wide_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace TAV {
namespace {

constexpr int kDefaultPrecision = 6;
// Fixed notation of the largest double (309 digits) plus the largest precision.
constexpr size_t kNumberBufferSize = 400 + kMaxFormatPrecision;

// Writes either into a caller's buffer, stopping at `limit_`, or by appending to a string;
// `written_` counts characters in both modes, and `text_` being non-null selects the string mode.
class WideSink {
public:
    // `limit` excludes the terminator; `wideFormatArguments` passes capacity - 1 so the terminator
    // always has a slot.
    WideSink(char16_t* buffer, size_t limit) : buffer_(buffer), limit_(limit) {}
    // The limit is the largest size_t, so `put` in string mode never returns false in practice.
    explicit WideSink(std::u16string& text) : text_(&text), limit_(std::numeric_limits<size_t>::max()) {}

    // False once the limit is reached; the character is then dropped.
    bool put(char16_t character) {
        if (written_ == limit_)
            return false;
        if (text_ != nullptr) {
            text_->push_back(character);
        } else {
            buffer_[written_] = character;
        }
        ++written_;
        return true;
    }

    // `all_of` stops at the first rejected character, so a truncated view keeps exactly the
    // characters that fitted.
    bool put(std::u16string_view characters) {
        return std::all_of(characters.begin(), characters.end(), [this](char16_t c) { return put(c); });
    }

    bool putRepeated(char16_t character, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            if (!put(character))
                return false;
        }
        return true;
    }

    size_t written() const { return written_; }

private:
    char16_t* buffer_ = nullptr;
    std::u16string* text_ = nullptr;
    size_t limit_;
    size_t written_ = 0;
};

// Truncated means the sink filled up; Stopped means an argument was missing or of the wrong kind.
// Either one ends `runFormat` at once.
enum class Outcome { Complete, Truncated, Stopped };

// A precision of -1 means none was given, and `putReal` then uses the default of 6.
struct Directive {
    bool zeroPad = false;
    int width = 0;
    int precision = -1;
    char16_t conversion = 0;
};

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The value is clamped after every digit, so a long digit run can never overflow int. For "99999"
// with cap 1024 it goes 9, 99, 999, 1024, 1024. With no digits the result is 0.
int readCappedNumber(std::u16string_view format, size_t& pos, int cap) {
    int value = 0;
    while (pos < format.size() && isDigit(format[pos])) {
        value = std::min(cap, value * 10 + (format[pos] - u'0'));
        ++pos;
    }
    return value;
}

// Reads the directive after a "%" at pos; false when the format ends inside it.
bool readDirective(std::u16string_view format, size_t& pos, Directive& directive) {
    // Leading zeros set the flag instead of counting toward the width, so "%007d" gives zeroPad
    // with width 7.
    while (pos < format.size() && format[pos] == u'0') {
        directive.zeroPad = true;
        ++pos;
    }
    directive.width = readCappedNumber(format, pos, kMaxFormatWidth);
    if (pos < format.size() && format[pos] == u'.') {
        ++pos;
        directive.precision = readCappedNumber(format, pos, kMaxFormatPrecision);
    }
    while (pos < format.size() && format[pos] == u'l') {
        ++pos;
    }
    // When the format ends inside a directive, `putDirective` reports Complete and emits nothing.
    // With pos at the end, the loop stops, so a trailing "%5" is dropped silently.
    if (pos >= format.size())
        return false;
    directive.conversion = format[pos++];
    return true;
}

size_t padding(int width, size_t length) {
    const auto wanted = static_cast<size_t>(width);
    return wanted > length ? wanted - length : 0;
}

// A sign (or none) and ASCII digits, padded to the width: zeros go between
// sign and digits, spaces before both.
bool putPadded(WideSink& sink, const Directive& directive, bool negative, std::string_view digits) {
    // For -42 at width 5, fill is 5 - 3 = 2. With zero padding this prints "-0042"; without it
    // prints "  -42".
    const size_t fill = padding(directive.width, digits.size() + (negative ? 1 : 0));
    if (!directive.zeroPad && !sink.putRepeated(u' ', fill))
        return false;
    if (negative && !sink.put(u'-'))
        return false;
    if (directive.zeroPad && !sink.putRepeated(u'0', fill))
        return false;
    return std::all_of(digits.begin(), digits.end(), [&sink](char c) { return sink.put(static_cast<char16_t>(c)); });
}

bool putText(WideSink& sink, const Directive& directive, std::u16string_view text) {
    return sink.putRepeated(u' ', padding(directive.width, text.size())) && sink.put(text);
}

bool putInteger(WideSink& sink, const Directive& directive, int64_t value) {
    // Only negative values are reinterpreted, so -1 prints as 4294967295. Positive values above
    // 2^32 print unchanged.
    if (directive.conversion == u'u' && value < 0) {
        value = static_cast<uint32_t>(value);
    }
    const bool negative = value < 0;
    // Subtracting in unsigned arithmetic takes the magnitude of INT64_MIN without signed overflow.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // 24 characters hold the 20 digits of the largest uint64.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof(digits), magnitude);
    return putPadded(sink, directive, negative, std::string_view(digits, result.ptr - digits));
}

bool putReal(WideSink& sink, const Directive& directive, double value) {
    const int precision = directive.precision < 0 ? kDefaultPrecision : directive.precision;
    char digits[kNumberBufferSize];
    // The magnitude is formatted without a sign and `putPadded` adds the sign. Because `signbit`
    // is used, -0.0 prints as "-0.000000", while NaN never gets a "-".
    const auto result =
        std::to_chars(digits, digits + sizeof(digits), std::fabs(value), std::chars_format::fixed, precision);
    Directive layout = directive;
    // Zero padding of "inf" or "nan" would read as a number.
    layout.zeroPad = directive.zeroPad && std::isfinite(value);
    return putPadded(sink, layout, std::signbit(value) && !std::isnan(value),
                     std::string_view(digits, result.ptr - digits));
}

// This is only reached for the five conversions `consumesArgument` accepts. A null text fails "s",
// and an integer is accepted by "f" through `real()`.
bool argumentFits(char16_t conversion, const WideFormatArgument& argument) {
    switch (conversion) {
        case u's':
            return argument.kind() == WideFormatArgument::Kind::Text && !argument.isNullText();
        case u'd':
        case u'i':
        case u'u':
            return argument.kind() == WideFormatArgument::Kind::Integer;
        case u'f':
            return argument.kind() != WideFormatArgument::Kind::Text;
        default:
            return true;
    }
}

// The default branch serves "d", "i" and "u".
bool putConversion(WideSink& sink, const Directive& directive, const WideFormatArgument& argument) {
    switch (directive.conversion) {
        case u's':
            return putText(sink, directive, argument.text());
        case u'f':
            return putReal(sink, directive, argument.real());
        default:
            return putInteger(sink, directive, argument.integer());
    }
}

// This must list the same letters that `argumentFits` and `putConversion` handle.
bool consumesArgument(char16_t conversion) {
    return std::u16string_view(u"sdiuf").find(conversion) != std::u16string_view::npos;
}

// Handles one "%" directive starting at pos (just after the "%").
Outcome putDirective(WideSink& sink, std::u16string_view format, size_t& pos,
                     std::span<const WideFormatArgument> arguments, size_t& nextArgument) {
    // `start` points back at the "%", so an unknown directive such as "%5x" is copied whole, and
    // it takes no argument.
    const size_t start = pos - 1;
    Directive directive;
    if (!readDirective(format, pos, directive))
        return Outcome::Complete;
    // Any flags or width before a second "%" are ignored, so "%05%" prints one "%".
    if (directive.conversion == u'%') {
        return sink.put(u'%') ? Outcome::Complete : Outcome::Truncated;
    }
    if (!consumesArgument(directive.conversion)) {
        return sink.put(format.substr(start, pos - start)) ? Outcome::Complete : Outcome::Truncated;
    }
    if (nextArgument >= arguments.size())
        return Outcome::Stopped;
    // The argument index advances before the kind check, but a failed check stops formatting
    // anyway.
    const WideFormatArgument& argument = arguments[nextArgument++];
    if (!argumentFits(directive.conversion, argument))
        return Outcome::Stopped;
    return putConversion(sink, directive, argument) ? Outcome::Complete : Outcome::Truncated;
}

Outcome runFormat(WideSink& sink, std::u16string_view format, std::span<const WideFormatArgument> arguments) {
    size_t nextArgument = 0;
    size_t pos = 0;
    while (pos < format.size()) {
        const char16_t c = format[pos++];
        const Outcome outcome = (c == u'%') ? putDirective(sink, format, pos, arguments, nextArgument)
                                            : (sink.put(c) ? Outcome::Complete : Outcome::Truncated);
        if (outcome != Outcome::Complete)
            return outcome;
    }
    return Outcome::Complete;
}

}  // namespace

int wideFormatArguments(char16_t* destination, size_t capacity, const char16_t* format,
                        std::span<const WideFormatArgument> arguments) {
    // In these cases nothing is written, not even a terminator.
    if (destination == nullptr || capacity == 0 || format == nullptr) {
        return 0;
    }
    WideSink sink(destination, capacity - 1);
    const Outcome outcome = runFormat(sink, format, arguments);
    // `written()` is at most capacity - 1, so this index is always inside the buffer.
    destination[sink.written()] = u'\0';
    switch (outcome) {
        case Outcome::Truncated:
            return -1;
        case Outcome::Stopped:
            return 0;
        default:
            return static_cast<int>(sink.written());
    }
}

std::u16string wideFormatArgumentsToString(std::u16string_view format, std::span<const WideFormatArgument> arguments) {
    std::u16string text;
    WideSink sink(text);
    // The outcome can be ignored: truncation cannot happen in string mode, and a Stopped run
    // leaves the text formatted up to that point.
    runFormat(sink, format, arguments);
    return text;
}

}  // namespace TAV
