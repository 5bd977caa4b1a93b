// How the options window turns profile volumes into slider positions and
// back, and when the player may leave fullscreen.
#pragma once

namespace game {

// The smallest desktop on which the game may run in a window.
inline constexpr int kWindowedMinimumWidth = 1024;
inline constexpr int kWindowedMinimumHeight = 768;
inline constexpr int kVolumeScale = 100;

// A volume of 0 to 100 as a slider position of 0 to 1 (clamped).
float sliderFromVolume(int volume);
// A slider position back to a volume, rounded so that a position read from a
// volume gives the same volume again.
int volumeFromSlider(float position);
bool fullscreenChoiceOffered(int desktopWidth, int desktopHeight);

}  // namespace game
