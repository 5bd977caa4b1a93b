// UTF-8 decoding follows the Unicode "maximal subpart" practice for
// replacement characters, so damaged text degrades the same way everywhere.
#include "engine/runtime/utf.h"

#include <cstdint>

namespace TAV {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

bool isContinuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The allowed range of the second byte depends on the lead byte: this rules
// out overlong forms, surrogates and values above U+10FFFF in one place.
bool secondByteAllowed(uint8_t lead, uint8_t second) {
    switch (lead) {
        case 0xE0:
            return second >= 0xA0 && second <= 0xBF;
        case 0xED:
            return second >= 0x80 && second <= 0x9F;
        case 0xF0:
            return second >= 0x90 && second <= 0xBF;
        case 0xF4:
            return second >= 0x80 && second <= 0x8F;
        default:
            return isContinuation(second);
    }
}

// Number of bytes of a sequence opened by this lead byte; 0 when the byte can
// never start one.
int sequenceLength(uint8_t lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Decodes one code point at text[pos] and advances pos past what it used.
char32_t decodeOne(std::string_view text, size_t& pos) {
    const auto lead = static_cast<uint8_t>(text[pos++]);
    const int length = sequenceLength(lead);
    if (length == 1)
        return lead;
    if (length == 0)
        return kReplacement;
    char32_t value = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        if (pos >= text.size())
            return kReplacement;
        const auto next = static_cast<uint8_t>(text[pos]);
        const bool allowed = (i == 1) ? secondByteAllowed(lead, next) : isContinuation(next);
        if (!allowed)
            return kReplacement;
        value = (value << 6) | (next & 0x3F);
        ++pos;
    }
    return value;
}

void appendUtf16(std::u16string& out, char32_t value) {
    if (value < kFirstSupplementary) {
        out.push_back(static_cast<char16_t>(value));
        return;
    }
    const char32_t offset = value - kFirstSupplementary;
    out.push_back(static_cast<char16_t>(kSurrogateFirst + (offset >> 10)));
    out.push_back(static_cast<char16_t>(kLowSurrogateFirst + (offset & 0x3FF)));
}

void appendUtf8(std::string& out, char32_t value) {
    if (value < 0x80) {
        out.push_back(static_cast<char>(value));
    } else if (value < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (value >> 6)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else if (value < kFirstSupplementary) {
        out.push_back(static_cast<char>(0xE0 | (value >> 12)));
        out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (value >> 18)));
        out.push_back(static_cast<char>(0x80 | ((value >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    }
}

bool isHighSurrogate(char32_t unit) {
    return unit >= kSurrogateFirst && unit < kLowSurrogateFirst;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= kLowSurrogateFirst && unit <= kSurrogateLast;
}

// Decodes one code point at text[pos] (a pair when well formed).
char32_t decodeOne(std::u16string_view text, size_t& pos) {
    const char32_t unit = text[pos++];
    if (isLowSurrogate(unit))
        return kReplacement;
    if (!isHighSurrogate(unit))
        return unit;
    if (pos >= text.size() || !isLowSurrogate(text[pos]))
        return kReplacement;
    const char32_t low = text[pos++];
    return kFirstSupplementary + ((unit - kSurrogateFirst) << 10) + (low - kLowSurrogateFirst);
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        appendUtf16(out, decodeOne(text, pos));
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        appendUtf8(out, decodeOne(text, pos));
    }
    return out;
}

}  // namespace TAV
