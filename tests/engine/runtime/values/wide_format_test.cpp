// The wide formatter: padding, the capacity contract (always terminated, -1
// when cut), null texts, argument checks and locale-free numbers.
#include "engine/runtime/wide_format.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <string>

namespace TAV::testing {
namespace {

constexpr char16_t kUntouched = u'#';

// A buffer pre-filled with a marker, so writes beyond the terminator show.
class WideFormatBuffer : public ::testing::Test {
protected:
    void SetUp() override { buffer.fill(kUntouched); }

    std::u16string text() const { return std::u16string(buffer.data()); }

    std::array<char16_t, 16> buffer{};
};

TEST_F(WideFormatBuffer, CopiesTextAndPercent) {
    EXPECT_EQ(wideFormat(buffer.data(), buffer.size(), u"100%% done"), 9);
    EXPECT_EQ(text(), u"100% done");
}

TEST_F(WideFormatBuffer, TruncationReturnsMinusOneAndTerminates) {
    EXPECT_EQ(wideFormat(buffer.data(), 6, u"Level %d of %d", 3, 40), -1);
    EXPECT_EQ(text(), u"Level");
    EXPECT_EQ(buffer[6], kUntouched);
}

TEST_F(WideFormatBuffer, ExactFitIsNotTruncation) {
    EXPECT_EQ(wideFormat(buffer.data(), 6, u"ab%sc", u"de"), 5);
    EXPECT_EQ(text(), u"abdec");
}

TEST_F(WideFormatBuffer, TruncationInsidePadding) {
    EXPECT_EQ(wideFormat(buffer.data(), 4, u"%8d", 5), -1);
    EXPECT_EQ(text(), u"   ");
}

TEST_F(WideFormatBuffer, NullTextEndsWithZero) {
    const char16_t* missing = nullptr;
    EXPECT_EQ(wideFormat(buffer.data(), buffer.size(), u"ab%scd", missing), 0);
    EXPECT_EQ(text(), u"ab");
}

TEST_F(WideFormatBuffer, NoCapacityOrNoFormatWritesNothing) {
    EXPECT_EQ(wideFormat(buffer.data(), 0, u"abc"), 0);
    EXPECT_EQ(buffer[0], kUntouched);
    EXPECT_EQ(wideFormat(buffer.data(), buffer.size(), static_cast<const char16_t*>(nullptr)), 0);
    EXPECT_EQ(buffer[0], kUntouched);
}

TEST_F(WideFormatBuffer, CapacityOneGivesEmptyTerminatedText) {
    EXPECT_EQ(wideFormat(buffer.data(), 1, u"x"), -1);
    EXPECT_EQ(buffer[0], u'\0');
    EXPECT_EQ(wideFormat(buffer.data(), 1, u""), 0);
}

TEST_F(WideFormatBuffer, MissingOrWrongArgumentEndsWithZero) {
    EXPECT_EQ(wideFormat(buffer.data(), buffer.size(), u"a%db"), 0);
    EXPECT_EQ(text(), u"a");
    EXPECT_EQ(wideFormat(buffer.data(), buffer.size(), u"a%sb", 5), 0);
    EXPECT_EQ(wideFormat(buffer.data(), buffer.size(), u"a%db", u"five"), 0);
    EXPECT_EQ(wideFormat(buffer.data(), buffer.size(), u"a%db", 2.5), 0);
}

struct FormatCase {
    const char* name;
    std::u16string expected;
    std::u16string actual;
};

class WideFormatConversions : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WideFormatConversions, Formats) {
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WideFormatConversions,
    ::testing::Values(FormatCase{"TextRightAligned", u"[   ab]", wideFormatString(u"[%5s]", u"ab")},
                      FormatCase{"TextZeroFlagStillSpaces", u"[   ab]", wideFormatString(u"[%05s]", u"ab")},
                      FormatCase{"TextWiderThanWidth", u"[abcdef]",
                                 wideFormatString(u"[%3s]", std::u16string(u"abcdef"))},
                      FormatCase{"TextPrecisionSkipped", u"[abcdef]", wideFormatString(u"[%.2s]", u"abcdef")},
                      FormatCase{"IntSpaces", u"[   42]", wideFormatString(u"[%5d]", 42)},
                      FormatCase{"IntZeros", u"[00042]", wideFormatString(u"[%05i]", 42)},
                      FormatCase{"IntLongModifier", u"7", wideFormatString(u"%ld", 7L)},
                      FormatCase{"IntZero", u"0", wideFormatString(u"%d", 0)},
                      FormatCase{"NegativeSpaces", u"[  -42]", wideFormatString(u"[%5d]", -42)},
                      FormatCase{"NegativeZerosAfterSign", u"[-0042]", wideFormatString(u"[%05d]", -42)},
                      FormatCase{"NegativeMinimum", u"-2147483648", wideFormatString(u"%d", -2147483647 - 1)},
                      FormatCase{"UnsignedWrapsNegative", u"4294967295", wideFormatString(u"%u", -1)},
                      FormatCase{"RealDefaultPrecision", u"3.141593", wideFormatString(u"%f", 3.14159265)},
                      FormatCase{"RealWidthPrecision", u"[  2.50]", wideFormatString(u"[%6.2f]", 2.5)},
                      FormatCase{"RealZeroPadNegative", u"[-002.5]", wideFormatString(u"[%06.1f]", -2.5)},
                      FormatCase{"RealFromInt", u"3.0", wideFormatString(u"%.1f", 3)},
                      FormatCase{"UnknownDirectiveCopied", u"%x and 5", wideFormatString(u"%x and %d", 5)},
                      FormatCase{"FormatEndsInsideDirective", u"abc", wideFormatString(u"abc%05")},
                      FormatCase{"HugeWidthCapped", std::u16string(kMaxFormatWidth - 1, u' ') + u"1",
                                 wideFormatString(u"%99999999999d", 1)},
                      FormatCase{"NonAscii", u"\u00C9t\u00E9 \U0001F600",
                                 wideFormatString(u"%s %s", u"\u00C9t\u00E9", u"\U0001F600")}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(WideFormatString, NullTextKeepsWhatCameBefore) {
    EXPECT_EQ(wideFormatString(u"ab%scd", nullptr), u"ab");
}

TEST(WideFormatLocale, DecimalPointIsAlwaysADot) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale installed";
    }
    const std::u16string text = wideFormatString(u"%.2f", 1.5);
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(text, u"1.50");
}

}  // namespace
}  // namespace TAV::testing
