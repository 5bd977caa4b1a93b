// Volume and slider conversions and the fullscreen choice of the options.
#include "game/shell/screens/options_help/options_values.h"

#include <algorithm>
#include <cmath>

namespace game {

float sliderFromVolume(int volume) {
    return std::clamp(static_cast<float>(volume) / kVolumeScale, 0.0f, 1.0f);
}

int volumeFromSlider(float position) {
    if (!std::isfinite(position)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::clamp(position, 0.0f, 1.0f) * kVolumeScale));
}

bool fullscreenChoiceOffered(int desktopWidth, int desktopHeight) {
    return desktopWidth >= kWindowedMinimumWidth && desktopHeight >= kWindowedMinimumHeight;
}

}  // namespace game
