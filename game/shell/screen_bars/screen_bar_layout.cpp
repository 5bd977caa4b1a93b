// Screen bar arithmetic.
#include "game/shell/screen_bars/screen_bar_layout.h"

namespace game {

namespace {

using TAV::TS_POINT;

constexpr int kGameWidth = 1024;
constexpr int kGameHeight = 768;
// The tile bar is made wider than the gap so no desktop shows past it.
constexpr int kTileWidthPerMargin = 3;

// Drawn once from the game area's right (or lower) edge outwards and once
// ending at its left (or upper) edge.
std::array<BarPlacement, 2> leftRightPlacements() {
    return {BarPlacement{TAV::kHotSpotUpperLeft, {static_cast<float>(kGameWidth), 0.0f}},
            BarPlacement{TAV::kHotSpotUpperRight, {0.0f, 0.0f}}};
}

std::array<BarPlacement, 2> aboveBelowPlacements() {
    return {BarPlacement{TAV::kHotSpotUpperLeft, {0.0f, static_cast<float>(kGameHeight)}},
            BarPlacement{TAV::kHotSpotLowerLeft, {0.0f, 0.0f}}};
}

}  // namespace

BarSide barSideFor(TS_POINT desktop) {
    const double heightRatio = static_cast<double>(desktop.y) / kGameHeight;
    const double widthRatio = static_cast<double>(desktop.x) / kGameWidth;
    return heightRatio > widthRatio ? BarSide::AboveBelow : BarSide::LeftRight;
}

ScreenBarLayout screenBarLayout(TS_POINT desktop, BarSide side, TS_POINT lineTexture) {
    ScreenBarLayout layout;
    if (side == BarSide::LeftRight) {
        const int scaledWidth =
            desktop.y == 0 ? kGameWidth : static_cast<int>(static_cast<double>(desktop.x) / desktop.y * kGameHeight);
        const int margin = (scaledWidth - kGameWidth) / 2;
        layout.tile = {{kTileWidthPerMargin * margin, kGameHeight}, leftRightPlacements()};
        layout.line = {{lineTexture.x, kGameHeight}, leftRightPlacements()};
    } else {
        layout.tile = {{kGameWidth, (desktop.y - kGameHeight) / 2}, aboveBelowPlacements()};
        layout.line = {{desktop.x, lineTexture.y}, aboveBelowPlacements()};
    }
    return layout;
}

}  // namespace game
