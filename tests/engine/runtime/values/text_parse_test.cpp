// Text forms of the data files: split's token rules, the compound parsers'
// "too few tokens" rule, lenient number reading, hot-spot names and paths.
#include "engine/runtime/text_parse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

namespace TAV::testing {
namespace {

using Tokens = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string text;
    bool dropDelimiters;
    Tokens expected;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, CutsAtEachDelimiter) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(split(c.text, ',', c.dropDelimiters), c.expected);
}

// When delimiters are dropped, an empty token between two delimiters is kept, but a trailing
// delimiter adds none. Empty text gives no tokens, and a lone delimiter gives one empty token.
// When delimiters are kept, each token ends with its delimiter except a last one that has none.
INSTANTIATE_TEST_SUITE_P(Cases, Split,
                         ::testing::Values(SplitCase{"EmptyBetweenNoneAtEnd", "a,,b,", true, {"a", "", "b"}},
                                           SplitCase{"EmptyText", "", true, {}},
                                           SplitCase{"NoDelimiter", "abc", true, {"abc"}},
                                           SplitCase{"OnlyDelimiter", ",", true, {""}},
                                           SplitCase{"LeadingDelimiter", ",a", true, {"", "a"}},
                                           SplitCase{"KeepDelimiters", "a,,b,", false, {"a,", ",", "b,"}},
                                           SplitCase{"KeepDelimitersLastTokenBare", "a,b", false, {"a,", "b"}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct NumberCase {
    const char* text;
    int integer;
    float real;
};

class LeadingNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumber, ReadsPrefixLikeTheDataFiles) {
    EXPECT_EQ(readLeadingInt(GetParam().text), GetParam().integer) << GetParam().text;
    // Both readers get the same text, so each case also shows where integer and float reading
    // differ.
    EXPECT_FLOAT_EQ(readLeadingFloat(GetParam().text), GetParam().real) << GetParam().text;
}

// Leading blanks and one sign are accepted, and reading stops at the first character that cannot
// continue the number. Neither reader accepts hex, and only the float reads an exponent or a
// leading ".". An integer out of range clamps to the int limits.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingNumber,
    ::testing::Values(NumberCase{"12px", 12, 12.0f}, NumberCase{"px", 0, 0.0f}, NumberCase{"", 0, 0.0f},
                      NumberCase{"0x10", 0, 0.0f}, NumberCase{"  -7", -7, -7.0f}, NumberCase{"+3.75", 3, 3.75f},
                      NumberCase{"1e-3", 1, 0.001f}, NumberCase{"1,5", 1, 1.0f}, NumberCase{"-", 0, 0.0f},
                      NumberCase{"+-2", 0, 0.0f}, NumberCase{".5", 0, 0.5f},
                      NumberCase{"99999999999", std::numeric_limits<int>::max(), 99999999999.0f},
                      NumberCase{"-99999999999", std::numeric_limits<int>::min(), -99999999999.0f}));

TEST(LeadingFloat, OutOfSingleRangeIsInfinite) {
    // 1e39 is above the largest float, about 3.4e38, so it reads as infinity.
    EXPECT_EQ(readLeadingFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(readLeadingFloat("-1e39"), -std::numeric_limits<float>::infinity());
}

// The C locale of a German desktop uses "," as decimal point; the data files
// never do.
TEST(LeadingFloat, IgnoresTheCLocale) {
    // The name is copied into a string because the text setlocale returns can be overwritten by
    // its next call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale installed";
    }
    const float value = readLeadingFloat("12.5");
    // The locale is restored before the check, so other tests run under the original locale.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_FLOAT_EQ(value, 12.5f);
}

TEST(ParseVector2, TwoTokensSetBothFewerKeepValue) {
    TS_VECTOR2 vector{1.0f, 2.0f};
    // The return value is the number of tokens found. The vector changes only when there are at
    // least two, and extra tokens after the first two are ignored.
    EXPECT_EQ(parseVector2("12.5 -3", vector), 2);
    EXPECT_EQ(vector, (TS_VECTOR2{12.5f, -3.0f}));
    EXPECT_EQ(parseVector2("7", vector), 1);
    EXPECT_EQ(parseVector2("", vector), 0);
    EXPECT_EQ(vector, (TS_VECTOR2{12.5f, -3.0f}));
    EXPECT_EQ(parseVector2("4 5 6", vector), 3);
    EXPECT_EQ(vector, (TS_VECTOR2{4.0f, 5.0f}));
}

TEST(ParsePoint, TwoIntegersOrUnchanged) {
    TS_POINT point{640, 480};
    // A single integer returns 1 and leaves the point unchanged.
    EXPECT_EQ(parsePoint("1024", point), 1);
    EXPECT_EQ(point, (TS_POINT{640, 480}));
    EXPECT_EQ(parsePoint("1024 768", point), 2);
    EXPECT_EQ(point, (TS_POINT{1024, 768}));
}

TEST(ParseColor, FourDecimalsInArgbOrder) {
    TS_COLOR color(0x11223344u);
    // The numbers are read in a, r, g, b order, so "255 255 0 0" is opaque red, 0xFFFF0000.
    EXPECT_EQ(parseColor("255 255 0 0", color), 4);
    EXPECT_EQ(color, TS_COLOR(0xFFFF0000u));
    EXPECT_EQ(parseColor("128 1 2 3", color), 4);
    EXPECT_EQ(color, TS_COLOR(0x80010203u));
}

TEST(ParseColor, ThreeNumbersLeaveColourUnchanged) {
    TS_COLOR color(0x11223344u);
    // Three numbers are counted and returned, but the colour keeps its old value.
    EXPECT_EQ(parseColor("255 0 0", color), 3);
    EXPECT_EQ(color, TS_COLOR(0x11223344u));
}

TEST(ParseColor, KeepsLowByteOfEachNumber) {
    TS_COLOR color;
    // Only the low byte of each number is kept: 256 gives 0x00, -1 gives 0xFF, 511 gives 0xFF and
    // 0 gives 0x00, which makes 0x00FFFF00.
    parseColor("256 -1 511 0", color);
    EXPECT_EQ(color, TS_COLOR(0x00FFFF00u));
}

struct HexCase {
    const char* text;
    int result;
    uint32_t expected;
};

class ParseColorHex : public ::testing::TestWithParam<HexCase> {};

TEST_P(ParseColorHex, ReadsOneBase16Number) {
    TS_COLOR color(0x12345678u);
    EXPECT_EQ(parseColorHex(GetParam().text, color), GetParam().result) << GetParam().text;
    EXPECT_EQ(color.argb, GetParam().expected) << GetParam().text;
}

// A "0x" prefix is accepted, and a short value such as "80" fills only the low byte. Trailing text
// is ignored. "1ffffffff", which does not fit in 32 bits, gives 0xFFFFFFFF. Text that is not hex
// returns 0 and leaves the colour unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, ParseColorHex,
                         ::testing::Values(HexCase{"ff444444", 1, 0xFF444444u}, HexCase{"FFFFFFFF", 1, 0xFFFFFFFFu},
                                           HexCase{"0xff00ff00", 1, 0xFF00FF00u}, HexCase{"80", 1, 0x00000080u},
                                           HexCase{"ff444444 trailing", 1, 0xFF444444u},
                                           HexCase{"1ffffffff", 1, 0xFFFFFFFFu}, HexCase{"", 0, 0x12345678u},
                                           HexCase{"zz", 0, 0x12345678u}));

TEST(ParseTransform, TwelveNumbersInFieldOrder) {
    TS_TRANSFORM transform;
    // The twelve numbers fill position, pivot, rotation and scale, three each, in that order.
    EXPECT_EQ(parseTransform("1 2 3 4 5 6 7 8 9 10 11 12", transform), 12);
    EXPECT_EQ(transform.position, (TS_VECTOR3{1, 2, 3}));
    EXPECT_EQ(transform.pivot, (TS_VECTOR3{4, 5, 6}));
    EXPECT_EQ(transform.rotation, (TS_VECTOR3{7, 8, 9}));
    EXPECT_EQ(transform.scale, (TS_VECTOR3{10, 11, 12}));
}

TEST(ParseTransform, ElevenNumbersGiveTheDefault) {
    TS_TRANSFORM parent;
    TS_TRANSFORM transform;
    transform.position = {5, 5, 5};
    transform.scale = {3, 3, 3};
    transform.parent = &parent;
    // Unlike the other parsers, fewer than twelve numbers do not leave the old value. The
    // transform is reset to its default, with zero position and unit scale, and 11 is still
    // returned.
    EXPECT_EQ(parseTransform("100 50 0 0 0 0 0 0 0 1 1", transform), 11);
    EXPECT_EQ(transform.position, (TS_VECTOR3{}));
    EXPECT_EQ(transform.scale, (TS_VECTOR3{1, 1, 1}));
    // The text cannot name a parent, so the hierarchy survives.
    EXPECT_EQ(transform.parent, &parent);
}

TEST(ParseTransform, PlacementExample) {
    TS_TRANSFORM transform;
    parseTransform("100 50 0 0 0 0 0 0 0 1 1 1", transform);
    // getPosition gives the x and y of the position.
    EXPECT_EQ(transform.getPosition(), (TS_VECTOR2{100, 50}));
    EXPECT_EQ(transform.scale, (TS_VECTOR3{1, 1, 1}));
    EXPECT_EQ(transform.rotation, (TS_VECTOR3{}));
}

struct HotSpotCase {
    const char* name;
    int expected;
};

class ParseHotSpot : public ::testing::TestWithParam<HotSpotCase> {};

TEST_P(ParseHotSpot, ExactNamesElseCentre) {
    EXPECT_EQ(parseHotSpot(GetParam().name), GetParam().expected) << GetParam().name;
}

// Names must match exactly: case matters and blanks are not trimmed. Any other text, including the
// digit "8", gives 4, the middle spot.
INSTANTIATE_TEST_SUITE_P(Names, ParseHotSpot,
                         ::testing::Values(HotSpotCase{"HS_UL", 0}, HotSpotCase{"HS_MU", 1}, HotSpotCase{"HS_UR", 2},
                                           HotSpotCase{"HS_ML", 3}, HotSpotCase{"HS_MID", 4}, HotSpotCase{"HS_MR", 5},
                                           HotSpotCase{"HS_DL", 6}, HotSpotCase{"HS_MD", 7}, HotSpotCase{"HS_DR", 8},
                                           HotSpotCase{"hs_dr", 4}, HotSpotCase{"HS_DR ", 4}, HotSpotCase{"", 4},
                                           HotSpotCase{"8", 4}));

TEST(HotSpot, GridPosition) {
    EXPECT_EQ(hotSpotColumn(kHotSpotLowerRight), 2);
    EXPECT_EQ(hotSpotRow(kHotSpotLowerRight), 2);
    EXPECT_EQ(hotSpotColumn(kHotSpotUpperMiddle), 1);
    EXPECT_EQ(hotSpotRow(kHotSpotMiddleLeft), 1);
    // -1 and 9 lie just outside the 0 to 8 that parseHotSpot returns.
    EXPECT_FALSE(isValidHotSpot(9));
    EXPECT_FALSE(isValidHotSpot(-1));
}

TEST(PathSeparators, EveryBackslashBecomesSlash) {
    // Each backslash becomes one slash, so a doubled backslash gives a doubled slash and nothing
    // is merged.
    EXPECT_EQ(normalisePathSeparators("data\\share\\\\font/fonts.xml"), "data/share//font/fonts.xml");
    EXPECT_EQ(normalisePathSeparators(""), "");
}

}  // namespace
}  // namespace TAV::testing
