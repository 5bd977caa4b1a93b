// The checks on a kept window place.
#include "game/shell/config/window_placement.h"

#include <algorithm>

namespace game {

namespace {

bool overlaps(const TAV::platform::Rect& a, const TAV::platform::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

std::optional<TAV::platform::Rect> usableWindowPlacement(const std::optional<TAV::platform::Rect>& kept,
                                                         const std::vector<TAV::platform::Rect>& displays) {
    if (!kept) {
        return std::nullopt;
    }
    // Compared in 64 bits: the numbers come from a file and may be anything.
    const long long width = static_cast<long long>(kept->right) - kept->left;
    const long long height = static_cast<long long>(kept->bottom) - kept->top;
    if (width < kMinimumWindowWidth || height < kMinimumWindowHeight) {
        return std::nullopt;
    }
    const bool seen = displays.empty() || std::any_of(displays.begin(), displays.end(),
                                                      [&](const auto& display) { return overlaps(*kept, display); });
    return seen ? kept : std::nullopt;
}

}  // namespace game
