// The hot spot: the anchor of a drawable within its rectangle, an int 0..8
// in a 3x3 grid read row by row from the top, named "HS_UL" .. "HS_DR" in
// the data files.
#pragma once

#include <string_view>

namespace TAV {

constexpr int kHotSpotUpperLeft = 0;
constexpr int kHotSpotUpperMiddle = 1;
constexpr int kHotSpotUpperRight = 2;
constexpr int kHotSpotMiddleLeft = 3;
constexpr int kHotSpotCenter = 4;
constexpr int kHotSpotMiddleRight = 5;
constexpr int kHotSpotLowerLeft = 6;
constexpr int kHotSpotLowerMiddle = 7;
constexpr int kHotSpotLowerRight = 8;
constexpr int kHotSpotCount = 9;

// Values above 8 are never applied by the drawables.
constexpr bool isValidHotSpot(int hotSpot) {
    return hotSpot >= 0 && hotSpot < kHotSpotCount;
}

// The column (0 left, 1 middle, 2 right) and row (0 upper, 1 middle, 2 lower)
// of a valid hot spot.
constexpr int hotSpotColumn(int hotSpot) {
    return hotSpot % 3;
}
constexpr int hotSpotRow(int hotSpot) {
    return hotSpot / 3;
}

// Exact, case-sensitive name match; any other text gives the centre.
int parseHotSpot(std::string_view name);

}  // namespace TAV
