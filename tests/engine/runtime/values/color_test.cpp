// Packed <-> float colours: channel order, rounding at the byte boundary and
// the clamping that keeps fades from wrapping around.
#include "engine/runtime/ts_color.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

namespace TAV::testing {
namespace {

// TS_COLOR must be exactly four bytes and trivially copyable, so it can be copied as a raw 32-bit
// value.
static_assert(std::is_trivially_copyable_v<TS_COLOR> && sizeof(TS_COLOR) == 4);
static_assert(std::is_trivially_copyable_v<TS_COLORF>);

TEST(Color, ToFloatKeepsChannelOrder) {
    // From high byte to low, 0x80FF3300 holds 0x80 (128), 0xFF, 0x33 (51) and 0x00, expected as a,
    // r, g and b.
    const TS_COLORF f = toColorF(TS_COLOR(0x80FF3300u));
    EXPECT_FLOAT_EQ(f.a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(f.r, 1.0f);
    EXPECT_FLOAT_EQ(f.g, 51.0f / 255.0f);
    EXPECT_FLOAT_EQ(f.b, 0.0f);
}

TEST(Color, EveryByteRoundTrips) {
    for (uint32_t byte = 0; byte <= 255; ++byte) {
        // Every byte value passes through three channels, and the third gets halves from 0 to 127.
        // Each packed colour must survive conversion to float and back, which needs rounding
        // rather than truncation.
        const TS_COLOR packed(static_cast<uint8_t>(byte), static_cast<uint8_t>(255 - byte),
                              static_cast<uint8_t>(byte / 2), static_cast<uint8_t>(byte));
        ASSERT_EQ(toColor(toColorF(packed)), packed) << byte;
    }
}

struct ChannelCase {
    float value;
    uint8_t expected;
};

class ColorChannel : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ColorChannel, ClampsAndRounds) {
    const float v = GetParam().value;
    // The same value goes into all four channels, so every channel is clamped and rounded the same
    // way.
    const TS_COLOR packed = toColor(TS_COLORF{v, v, v, v});
    EXPECT_EQ(packed, TS_COLOR(GetParam().expected, GetParam().expected, GetParam().expected, GetParam().expected))
        << v;
}

// Negative values and NaN become 0, and values of 1 or more become 255. 0.5 × 255 = 127.5 rounds
// to 128, 0.499 × 255 = 127.2 gives 127, and 0.9999 × 255 = 254.97 gives 255.
INSTANTIATE_TEST_SUITE_P(Values, ColorChannel,
                         ::testing::Values(ChannelCase{0.0f, 0}, ChannelCase{-0.5f, 0}, ChannelCase{1.0f, 255},
                                           ChannelCase{7.0f, 255}, ChannelCase{0.5f, 128}, ChannelCase{0.499f, 127},
                                           ChannelCase{0.9999f, 255},
                                           ChannelCase{std::numeric_limits<float>::quiet_NaN(), 0}));

TEST(Color, FloatArithmeticForFades) {
    const TS_COLORF start{1.0f, 0.5f, 0.0f, 1.0f};
    const TS_COLORF end{0.0f, 0.5f, 1.0f, 0.0f};
    // Halfway through the fade every channel is 0.5, and 0.5 × 255 = 127.5 rounds to 0x80.
    const TS_COLORF half = start + (end - start) * 0.5f;
    EXPECT_EQ(half, (TS_COLORF{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(toColor(half), TS_COLOR(0x80808080u));
}

}  // namespace
}  // namespace TAV::testing
