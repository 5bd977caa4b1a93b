// Whether a window place kept in the per-user "game.xml" can be used at start.
#pragma once

#include <optional>
#include <vector>

#include "engine/runtime/platform.h"

namespace game {

// The window may not be made smaller than half the game's picture.
inline constexpr int kMinimumWindowWidth = 512;
inline constexpr int kMinimumWindowHeight = 384;

// The kept place when the window may open there; nullopt (the game's size,
// centred) when none is kept, it is smaller than the minimum or it lies wholly
// off every display. Unknown displays (an empty list) rule nothing out.
std::optional<TAV::platform::Rect> usableWindowPlacement(const std::optional<TAV::platform::Rect>& kept,
                                                         const std::vector<TAV::platform::Rect>& displays);

}  // namespace game
