// Where the screen bars go: in fullscreen on a desktop whose shape differs from
// the game's 1024x768, two bar sprites fill the desktop beside the game area.
// Pure arithmetic in the game's 1024x768 space, so it is easy to test.
#pragma once

#include <array>

#include "engine/runtime/hot_spot.h"
#include "engine/runtime/ts_point.h"
#include "engine/runtime/ts_vector.h"

namespace game {

enum class BarSide { LeftRight, AboveBelow };

// One drawing of a bar: the sprite's corner (a hot spot) placed at a point.
struct BarPlacement {
    int hotSpot = TAV::kHotSpotUpperLeft;
    TAV::TS_VECTOR2 position;
};

// A bar's size and its two drawings (one on each side of the game area).
struct BarLayout {
    TAV::TS_POINT size;
    std::array<BarPlacement, 2> placements;
};

struct ScreenBarLayout {
    BarLayout tile;  // "ear_tile"
    BarLayout line;  // "ear_line"
};

// Bars above and below when the desktop is relatively taller than the game,
// else left and right.
BarSide barSideFor(TAV::TS_POINT desktop);

// Sizes and placements for a desktop; the texture sizes keep the line's
// thickness (its width beside the game, its height above and below it).
ScreenBarLayout screenBarLayout(TAV::TS_POINT desktop, BarSide side, TAV::TS_POINT lineTexture);

}  // namespace game
