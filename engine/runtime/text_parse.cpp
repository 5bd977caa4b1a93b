// Locale-independent number reading (std::from_chars) and the compound
// parsers built on it.
#include "engine/runtime/text_parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace TAV {
namespace {

// Only a single space separates tokens, so "1\t2" is one token, and two spaces give an empty token
// that reads as 0.
constexpr char kTokenDelimiter = ' ';
// Four vectors of three numbers each.
constexpr size_t kTransformTokenCount = 12;

// Text made only of blanks becomes an empty view.
std::string_view skipBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\n\v\f\r");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// Strips one sign; returns true when it was a minus.
bool takeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) {
        return false;
    }
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

// Converting a double beyond the float range to float has no defined result, so finite values past
// it are sent to the infinity of the same sign. Example: 1e39 becomes +inf.
float narrowToFloat(double value) {
    constexpr double kLargestFloat = std::numeric_limits<float>::max();
    if (std::isfinite(value) && std::fabs(value) > kLargestFloat) {
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        return value > 0.0 ? kInfinity : -kInfinity;
    }
    return static_cast<float>(value);
}

// The caller must ensure tokens[first + 2] exists; parseTransform checks for twelve tokens first.
TS_VECTOR3 readVector3(const std::vector<std::string>& tokens, size_t first) {
    return {readLeadingFloat(tokens[first]), readLeadingFloat(tokens[first + 1]), readLeadingFloat(tokens[first + 2])};
}

}  // namespace

// Example: "1  2 " gives "1", "", "2"; with dropDelimiters false, "a b" gives "a " and "b".
std::vector<std::string> split(std::string_view text, char delimiter, bool dropDelimiters) {
    std::vector<std::string> tokens;
    while (!text.empty()) {
        const size_t cut = text.find(delimiter);
        if (cut == std::string_view::npos) {
            tokens.emplace_back(text);
            break;
        }
        tokens.emplace_back(text.substr(0, dropDelimiters ? cut : cut + 1));
        text.remove_prefix(cut + 1);
    }
    return tokens;
}

int readLeadingInt(std::string_view text) {
    text = skipBlanks(text);
    const bool negative = takeSign(text);
    // Read unsigned and wider than int so that the magnitude 2^31 of INT_MIN fits. Invalid input
    // leaves it at 0.
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    constexpr uint64_t kLargestMagnitude = uint64_t{std::numeric_limits<int>::max()} + 1;
    if (error == std::errc::result_out_of_range) {
        magnitude = kLargestMagnitude;
    }
    // Caps at 2^31 for negatives and 2^31-1 otherwise. Example: "3000000000" gives 2147483647 and
    // "-2147483648" stays exact.
    magnitude = std::min(magnitude, negative ? kLargestMagnitude : kLargestMagnitude - 1);
    const int64_t value = static_cast<int64_t>(magnitude);
    // Negating in 64 bits avoids the overflow that -2^31 would cause in int.
    return static_cast<int>(negative ? -value : value);
}

float readLeadingFloat(std::string_view text) {
    text = skipBlanks(text);
    const bool negative = takeSign(text);
    // from_chars takes its own minus; a second sign is not a number.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        return 0.0f;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both text without a number and a value beyond the double range read as 0.
    if (error != std::errc{}) {
        value = 0.0;
    }
    return narrowToFloat(negative ? -value : value);
}

// The count includes empty tokens, and it is returned even when too few tokens leave the vector
// untouched.
int parseVector2(std::string_view text, TS_VECTOR2& vector) {
    const std::vector<std::string> tokens = split(text, kTokenDelimiter);
    if (tokens.size() >= 2) {
        vector.set(readLeadingFloat(tokens[0]), readLeadingFloat(tokens[1]));
    }
    return static_cast<int>(tokens.size());
}

int parsePoint(std::string_view text, TS_POINT& point) {
    const std::vector<std::string> tokens = split(text, kTokenDelimiter);
    if (tokens.size() >= 2) {
        point = {readLeadingInt(tokens[0]), readLeadingInt(tokens[1])};
    }
    return static_cast<int>(tokens.size());
}

int parseColor(std::string_view text, TS_COLOR& color) {
    const std::vector<std::string> tokens = split(text, kTokenDelimiter);
    if (tokens.size() >= 4) {
        // Only the low byte is kept. Example: "256" gives 0 and "-1" gives 255.
        const auto lowByte = [&](size_t index) { return static_cast<uint8_t>(readLeadingInt(tokens[index])); };
        color = TS_COLOR(lowByte(0), lowByte(1), lowByte(2), lowByte(3));
    }
    return static_cast<int>(tokens.size());
}

int parseColorHex(std::string_view text, TS_COLOR& color) {
    text = skipBlanks(text);
    // from_chars in base 16 does not accept a prefix, so it is stripped. "0x" alone keeps it and
    // reads as the digit 0.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
    }
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // No leading hex digit, so the colour is left unchanged.
    if (error == std::errc::invalid_argument) {
        return 0;
    }
    constexpr uint64_t kLargestColor = 0xFFFFFFFFu;
    // Example: "1ffffffff" saturates to 0xFFFFFFFF.
    if (error == std::errc::result_out_of_range || value > kLargestColor) {
        value = kLargestColor;
    }
    color = TS_COLOR(static_cast<uint32_t>(value));
    return 1;
}

int parseTransform(std::string_view text, TS_TRANSFORM& transform) {
    // Starting from a default transform gives default values to anything not parsed, while the
    // parent pointer is carried over.
    TS_TRANSFORM reset;
    reset.parent = transform.parent;
    transform = reset;
    const std::vector<std::string> tokens = split(text, kTokenDelimiter);
    if (tokens.size() >= kTransformTokenCount) {
        transform.position = readVector3(tokens, 0);
        transform.pivot = readVector3(tokens, 3);
        transform.rotation = readVector3(tokens, 6);
        transform.scale = readVector3(tokens, 9);
    }
    return static_cast<int>(tokens.size());
}

std::string normalisePathSeparators(std::string_view path) {
    std::string normalised(path);
    // Only the separators change; doubled or leading slashes are kept.
    std::replace(normalised.begin(), normalised.end(), '\\', '/');
    return normalised;
}

}  // namespace TAV
