// The scalar conversions of description values.
#include "engine/resources/xml_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace TAV {

namespace {

// The six characters the C library's isspace accepts in the "C" locale.
constexpr std::string_view kBlanks = " \t\n\v\f\r";
// parseBool looks only at the first character, so one initial per accepted spelling is enough.
constexpr std::string_view kTrueInitials = "1tTyY";

// Text made only of blanks, or empty text, gives an empty view.
std::string_view skipBlanks(std::string_view text) {
    const size_t start = text.find_first_not_of(kBlanks);
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

// The sign is kept apart from the digits so that parseInt can clamp to the int range and
// parseUnsigned can wrap around.
struct SignedMagnitude {
    bool negative = false;
    uint64_t magnitude = 0;  // saturates just above every 32-bit range
};

// Blanks, an optional sign, then decimal digits up to the first non-digit.
SignedMagnitude readDecimal(std::string_view text) {
    // 2^33 lies above both 4294967295 and 2147483648, so later clamping to either range gives the
    // exact limit. It also keeps `magnitude * 10 + 9` far from uint64 overflow however many digits
    // follow.
    constexpr uint64_t kSaturation = uint64_t{1} << 33;
    SignedMagnitude result;
    text = skipBlanks(text);
    // Only one sign is taken: "+-5" then finds no digit and reads as 0.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        result.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        result.magnitude = std::min(result.magnitude * 10 + static_cast<uint64_t>(c - '0'), kSaturation);
    }
    return result;
}

}  // namespace

// "99999999999" saturates at 2^33 and clamps to 2147483647. "-3000000000" clamps to the int
// minimum.
int parseInt(std::string_view text) {
    const SignedMagnitude decimal = readDecimal(text);
    const int64_t value =
        decimal.negative ? -static_cast<int64_t>(decimal.magnitude) : static_cast<int64_t>(decimal.magnitude);
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The magnitude is capped before the wrap, so "-5000000000" gives 0 - 4294967295, which wraps to
// 1.
uint32_t parseUnsigned(std::string_view text) {
    const SignedMagnitude decimal = readDecimal(text);
    const uint32_t magnitude =
        static_cast<uint32_t>(std::min<uint64_t>(decimal.magnitude, std::numeric_limits<uint32_t>::max()));
    // A leading minus wraps around, as the C library's unsigned reading does.
    return decimal.negative ? 0u - magnitude : magnitude;
}

float parseFloat(std::string_view text) {
    text = skipBlanks(text);
    // from_chars takes a minus but no plus; "+-1" must still read as nothing.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return 0.0f;
        }
    }
    float value = 0.0f;
    // The end pointer is ignored, so trailing characters after the number do not matter.
    // Out-of-range text makes from_chars report an error. "inf" and "nan" parse but fail the
    // isfinite test, so all three give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || !std::isfinite(value)) {
        return 0.0f;
    }
    return value;
}

// No blanks are skipped: "yes" and "true" read true, while " yes", "false" and "" read false.
bool parseBool(std::string_view text) {
    return !text.empty() && kTrueInitials.find(text.front()) != std::string_view::npos;
}

// Text, comment and other non-element children are passed over. The empty node returned when
// nothing matches makes the element-style readers use their fallback.
pugi::xml_node childByName(pugi::xml_node element, std::string_view name) {
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element && name == child.name()) {
            return child;
        }
    }
    return {};
}

std::string_view elementText(pugi::xml_node element) {
    return element.text().get();
}

std::string_view readText(pugi::xml_attribute attribute) {
    return attribute.value();
}

// Only a missing attribute gives the fallback. One that is present but empty goes through parseInt
// and reads as 0.
int readInt(pugi::xml_attribute attribute, int fallback) {
    return attribute ? parseInt(attribute.value()) : fallback;
}

uint32_t readUnsigned(pugi::xml_attribute attribute, uint32_t fallback) {
    return attribute ? parseUnsigned(attribute.value()) : fallback;
}

float readFloat(pugi::xml_attribute attribute, float fallback) {
    return attribute ? parseFloat(attribute.value()) : fallback;
}

bool readBool(pugi::xml_attribute attribute, bool fallback) {
    return attribute ? parseBool(attribute.value()) : fallback;
}

// Only a missing element gives the fallback. One with no text reads "" and converts to 0.
int readInt(pugi::xml_node element, int fallback) {
    return element ? parseInt(elementText(element)) : fallback;
}

uint32_t readUnsigned(pugi::xml_node element, uint32_t fallback) {
    return element ? parseUnsigned(elementText(element)) : fallback;
}

float readFloat(pugi::xml_node element, float fallback) {
    return element ? parseFloat(elementText(element)) : fallback;
}

bool readBool(pugi::xml_node element, bool fallback) {
    return element ? parseBool(elementText(element)) : fallback;
}

}  // namespace TAV
