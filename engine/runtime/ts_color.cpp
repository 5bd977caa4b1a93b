// Conversions between packed and float colours (fades work in floats, the
// renderer takes packed vertex colours).
#include "engine/runtime/ts_color.h"

namespace TAV {
namespace {

constexpr float kByteToUnit = 0.003921569f;  // 1/255

uint8_t channelByte(float value) {
    if (value >= 1.0f)
        return 255;
    // Written as "not above 0" so NaN also lands here: a float-to-int
    // conversion of NaN has no defined result.
    if (!(value > 0.0f))
        return 0;
    return static_cast<uint8_t>(value * 255.0f + 0.5f);
}

}  // namespace

TS_COLORF toColorF(TS_COLOR color) {
    return {color.r() * kByteToUnit, color.g() * kByteToUnit, color.b() * kByteToUnit, color.a() * kByteToUnit};
}

TS_COLOR toColor(const TS_COLORF& color) {
    return TS_COLOR(channelByte(color.a), channelByte(color.r), channelByte(color.g), channelByte(color.b));
}

}  // namespace TAV
