// TS_COLOR (packed 0xAARRGGBB, the renderer's vertex colour) and TS_COLORF
// (float RGBA, for fades).
#pragma once

#include <cstdint>

namespace TAV {

// Alpha is in the top byte. The default is opaque white, unlike TS_COLORF, which defaults to all
// zero.
struct TS_COLOR {
    uint32_t argb = 0xFFFFFFFFu;

    constexpr TS_COLOR() = default;
    constexpr explicit TS_COLOR(uint32_t packed) : argb(packed) {}
    // Example: TS_COLOR(0xFF, 0x44, 0x44, 0x44) equals TS_COLOR(0xff444444u).
    constexpr TS_COLOR(uint8_t a, uint8_t r, uint8_t g, uint8_t b)
        : argb((uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b}) {}

    // Each accessor shifts its channel down and keeps the low byte.
    constexpr uint8_t a() const { return static_cast<uint8_t>(argb >> 24); }
    constexpr uint8_t r() const { return static_cast<uint8_t>(argb >> 16); }
    constexpr uint8_t g() const { return static_cast<uint8_t>(argb >> 8); }
    constexpr uint8_t b() const { return static_cast<uint8_t>(argb); }

    friend constexpr bool operator==(TS_COLOR, TS_COLOR) = default;
};

// The operators do not clamp, so fade arithmetic may leave 0..1; toColor clamps when packing.
struct TS_COLORF {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr TS_COLORF& operator+=(const TS_COLORF& o) {
        r += o.r;
        g += o.g;
        b += o.b;
        a += o.a;
        return *this;
    }
    constexpr TS_COLORF& operator-=(const TS_COLORF& o) {
        r -= o.r;
        g -= o.g;
        b -= o.b;
        a -= o.a;
        return *this;
    }
    constexpr TS_COLORF& operator*=(float factor) {
        r *= factor;
        g *= factor;
        b *= factor;
        a *= factor;
        return *this;
    }

    friend constexpr bool operator==(const TS_COLORF&, const TS_COLORF&) = default;
};

// x is taken by value, so the left operand is a copy and the caller's value is unchanged.
constexpr TS_COLORF operator+(TS_COLORF x, const TS_COLORF& y) {
    return x += y;
}
constexpr TS_COLORF operator-(TS_COLORF x, const TS_COLORF& y) {
    return x -= y;
}
constexpr TS_COLORF operator*(TS_COLORF x, float factor) {
    return x *= factor;
}

// Each byte times 1/255.
TS_COLORF toColorF(TS_COLOR color);
// Each channel clamped to 0..1 and rounded to the nearest byte; NaN gives 0.
TS_COLOR toColor(const TS_COLORF& color);

}  // namespace TAV
