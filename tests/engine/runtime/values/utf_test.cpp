// UTF-8 <-> UTF-16: well-formed text round-trips; damaged bytes and unpaired
// surrogates become U+FFFD without eating the good text around them.
#include "engine/runtime/utf.h"

#include <gtest/gtest.h>

#include <string>

namespace TAV::testing {
namespace {

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

class Utf8ToUtf16 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToUtf16, Converts) {
    EXPECT_EQ(utf8ToUtf16(GetParam().utf8), GetParam().utf16);
}

INSTANTIATE_TEST_SUITE_P(WellFormed, Utf8ToUtf16,
                         ::testing::Values(Utf8Case{"Empty", "", u""}, Utf8Case{"Ascii", "Level 7", u"Level 7"},
                                           Utf8Case{"TwoByte", "\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
                                           Utf8Case{"ThreeByte", "\xE2\x82\xAC", u"\u20AC"},
                                           Utf8Case{"SupplementaryBecomesPair", "\xF0\x9F\x98\x80", u"\U0001F600"},
                                           Utf8Case{"HighestCodePoint", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
                                           Utf8Case{"EmbeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

INSTANTIATE_TEST_SUITE_P(IllFormed, Utf8ToUtf16,
                         ::testing::Values(Utf8Case{"StrayContinuation", "a\x80z", u"a\uFFFDz"},
                                           Utf8Case{"InvalidLeadBytes", "\xC0\xC1\xF5\xFF",
                                                    u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                                           Utf8Case{"OverlongSlash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                                           Utf8Case{"OverlongThreeByte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                                           Utf8Case{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                                           Utf8Case{"AboveMaximum", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                                           Utf8Case{"TruncatedAtEnd", "ab\xE2\x82", u"ab\uFFFD"},
                                           Utf8Case{"TruncatedBeforeAscii", "\xF0\x9F\x98z", u"\uFFFDz"},
                                           Utf8Case{"TruncatedBeforeLead", "\xE2\x82\xC3\xA9", u"\uFFFD\u00E9"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Utf16ToUtf8, EncodesEveryLength) {
    EXPECT_EQ(utf16ToUtf8(u"A\u00E9\u20AC\U0001F600"), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST(Utf16ToUtf8, UnpairedSurrogatesBecomeReplacement) {
    const std::u16string loneHigh{u'a', char16_t(0xD83D), u'b'};
    const std::u16string loneLow{char16_t(0xDE00), u'c'};
    const std::u16string highAtEnd{u'x', char16_t(0xD83D)};
    const std::u16string reversedPair{char16_t(0xDE00), char16_t(0xD83D)};
    EXPECT_EQ(utf16ToUtf8(loneHigh),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(utf16ToUtf8(loneLow),
              "\xEF\xBF\xBD"
              "c");
    EXPECT_EQ(utf16ToUtf8(highAtEnd), "x\xEF\xBF\xBD");
    EXPECT_EQ(utf16ToUtf8(reversedPair), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf, RoundTripsEveryPlane) {
    const std::u16string text =
        u"\u0001\u007F\u0080\u07FF\u0800\uD7FF\uE000\uFFFD\uFFFF"
        u"\U00010000\U0010FFFF";
    EXPECT_EQ(utf8ToUtf16(utf16ToUtf8(text)), text);
}

}  // namespace
}  // namespace TAV::testing
