// TS_COLOR (packed 0xAARRGGBB, the renderer's vertex colour) and TS_COLORF
// (float RGBA, for fades).
#pragma once

#include <cstdint>

namespace TAV {

struct TS_COLOR {
    uint32_t argb = 0xFFFFFFFFu;

    constexpr TS_COLOR() = default;
    constexpr explicit TS_COLOR(uint32_t packed) : argb(packed) {}
    constexpr TS_COLOR(uint8_t a, uint8_t r, uint8_t g, uint8_t b)
        : argb((uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b}) {}

    constexpr uint8_t a() const { return static_cast<uint8_t>(argb >> 24); }
    constexpr uint8_t r() const { return static_cast<uint8_t>(argb >> 16); }
    constexpr uint8_t g() const { return static_cast<uint8_t>(argb >> 8); }
    constexpr uint8_t b() const { return static_cast<uint8_t>(argb); }

    friend constexpr bool operator==(TS_COLOR, TS_COLOR) = default;
};

struct TS_COLORF {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

}  // namespace TAV
