// The measures every raised control shares (assets/ART.md, "Buttons: five
// frames"): its shadow, how far a press moves it, how much lighter or darker
// its looks are, and how faint it is when disabled.
#pragma once

namespace bake {

inline constexpr double kShadowDrop = 3.0;
inline constexpr double kShadowAlpha = 0.35;
inline constexpr double kPressDrop = 2.0;
inline constexpr double kLookShade = 0.12;
inline constexpr double kOutlineShade = -0.3;
inline constexpr double kDisabledOpacity = 0.6;

}  // namespace bake
