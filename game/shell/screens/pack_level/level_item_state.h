// Which look and how many stars each item of a pack's level pages shows,
// worked out from the profile's progress without any window.
#pragma once

#include <vector>

#include "game/puzzle/records/pack_progress.h"

namespace game {

// The three looks of a level item, the columns of its picture strip.
inline constexpr int kLevelLookLocked = 0;
inline constexpr int kLevelLookOpen = 1;
inline constexpr int kLevelLookCurrent = 2;

struct LevelItemState {
    int look = kLevelLookLocked;
    int stars = 0;
};

// One state per item, in page order. Items beyond the pack's levels, and
// every item without progress, stay locked. The item just before the first
// locked one (unless that is the first item) is the level to play next.
std::vector<LevelItemState> levelItemStates(const PackProgress* progress, int itemCount);

}  // namespace game
