// The options' volume sliders and the fullscreen choice.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/shell/screens/options_help/options_values.h"

namespace game::testing {
namespace {

TEST(OptionsVolumes, EveryVolumeSurvivesTheSliderUnchanged) {
    // Round trip for every integer from 0 to kVolumeScale: none may drift by rounding.
    for (int volume = 0; volume <= kVolumeScale; ++volume) {
        EXPECT_EQ(volumeFromSlider(sliderFromVolume(volume)), volume);
    }
    EXPECT_FLOAT_EQ(sliderFromVolume(50), 0.5f);
}

TEST(OptionsVolumes, OutOfRangeValuesAreClamped) {
    EXPECT_FLOAT_EQ(sliderFromVolume(-20), 0.0f);
    EXPECT_FLOAT_EQ(sliderFromVolume(250), 1.0f);
    EXPECT_EQ(volumeFromSlider(1.7f), kVolumeScale);
    EXPECT_EQ(volumeFromSlider(-0.3f), 0);
    // A NaN slider value gives volume 0.
    EXPECT_EQ(volumeFromSlider(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(OptionsFullscreen, IsOfferedOnlyOnADesktopAtLeast1024By768) {
    EXPECT_TRUE(fullscreenChoiceOffered(1024, 768));
    EXPECT_TRUE(fullscreenChoiceOffered(1920, 1080));
    EXPECT_FALSE(fullscreenChoiceOffered(800, 600));
    // 1280x720 is refused: it is wider than 1024 but shorter than 768.
    EXPECT_FALSE(fullscreenChoiceOffered(1280, 720));
}

}  // namespace
}  // namespace game::testing
