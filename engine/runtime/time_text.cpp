// Time text built digit by digit: it must not depend on the C locale.
#include "engine/runtime/time_text.h"

#include <limits>

namespace TAV {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr size_t kFieldWidth = 2;

int wholeSeconds(float seconds) {
    constexpr float kLargest = static_cast<float>(std::numeric_limits<int>::max());
    // Written as "not above 0" so that NaN also returns 0.
    if (!(seconds > 0.0f))
        return 0;
    // The float form of INT_MAX rounds up to 2147483648, so >= catches every value whose cast
    // would overflow.
    if (seconds >= kLargest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(seconds);
}

// Expects a value of 0 or more. Digits are inserted at the front, most significant last, then
// padded to two. Example: 5 gives "05" and 100 gives "100".
void appendField(std::u16string& text, int value) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value != 0);
    if (digits.size() < kFieldWidth) {
        digits.insert(0, kFieldWidth - digits.size(), u'0');
    }
    text += digits;
}

}  // namespace

std::u16string timeText(float seconds) {
    const int whole = wholeSeconds(seconds);
    const int hours = whole / kSecondsPerHour;
    const int rest = whole % kSecondsPerHour;
    std::u16string text;
    // The hour field appears only when the hours are not zero; the minutes are rest / 60 and stay
    // within 0..59.
    if (hours != 0) {
        appendField(text, hours);
        text += u':';
    }
    appendField(text, rest / kSecondsPerMinute);
    text += u':';
    appendField(text, rest % kSecondsPerMinute);
    return text;
}

}  // namespace TAV
