// Play times as the screens show them: "mm:ss", or "h:mm:ss" once an hour
// has passed (every field at least two digits).
#pragma once

#include <string>

namespace TAV {

// 75.9 -> "01:15", 3725 -> "01:02:05", 360000 -> "100:00:00". Fractions are
// cut, not rounded. Negative and NaN times show as "00:00"; times beyond the
// int range show as the largest int of seconds.
std::u16string timeText(float seconds);

}  // namespace TAV
