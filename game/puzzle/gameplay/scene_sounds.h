// Sounds and music volume of the gameplay scene, through the game's sound
// catalogue when there is one (tests run without).
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kSoundsGroup = "sounds";
inline constexpr std::string_view kMusicGroup = "music";

// Plays a sound of the group when the group's volume is above 0; a missing
// catalogue, group or sound is skipped.
void playAudible(std::string_view group, std::string_view name);
// Seconds of the sound; 0 when it cannot be had.
float soundLength(std::string_view group, std::string_view name);
void setGroupVolume(std::string_view group, float percent);

}  // namespace game
