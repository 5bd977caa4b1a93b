// Time texts: minutes and seconds below an hour, hours beyond; every field is
// at least two digits and may be wider.
#include "engine/runtime/time_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/runtime/utf.h"

namespace TAV::testing {
namespace {

struct TimeCase {
    float seconds;
    const char* expected;
};

class TimeText : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeText, Formats) {
    EXPECT_EQ(utf16ToUtf8(timeText(GetParam().seconds)), GetParam().expected) << GetParam().seconds;
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeText,
                         ::testing::Values(TimeCase{0.0f, "00:00"}, TimeCase{0.99f, "00:00"}, TimeCase{75.9f, "01:15"},
                                           TimeCase{59.0f, "00:59"}, TimeCase{3599.9f, "59:59"},
                                           TimeCase{3600.0f, "01:00:00"}, TimeCase{3725.0f, "01:02:05"},
                                           TimeCase{360000.0f, "100:00:00"}, TimeCase{-5.0f, "00:00"},
                                           TimeCase{std::numeric_limits<float>::quiet_NaN(), "00:00"},
                                           TimeCase{std::numeric_limits<float>::infinity(), "596523:14:07"}));

}  // namespace
}  // namespace TAV::testing
