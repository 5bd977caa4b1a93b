// The measures every raised control shares (assets/ART.md, "Buttons: five
// frames"): its shadow, how far a press moves it, how much lighter or darker
// its looks are, how faint it is when disabled, and the styles of the three
// families of raised buttons the pictures draw.
#pragma once

#include <array>

namespace bake {

inline constexpr double kShadowDrop = 3.0;
inline constexpr double kShadowAlpha = 0.35;
inline constexpr double kPressDrop = 2.0;
inline constexpr double kLookShade = 0.12;
inline constexpr double kOutlineShade = -0.3;
inline constexpr double kDisabledOpacity = 0.6;
inline constexpr double kOutlineWidth = 2.0;

// How a raised shape looks in one frame of its strip.
enum class Look { Normal, Hovered, Pressed, Disabled };
// The frames of a five-frame button strip, in the order the controls read them.
inline constexpr std::array<Look, 5> kFiveLooks{Look::Normal, Look::Hovered, Look::Pressed, Look::Normal,
                                                Look::Disabled};

// A soft shadow spreads wide; a tight one stays inside a small picture (knobs).
enum class Shadow { Soft, Tight };
// The outline lies inside the body or across its edge.
enum class Outline { Inside, AcrossEdge };
// The light along the top: a band across the whole top, clipped to the body
// and kept under a hover's gold glow; or a strip between the corners that the
// glow replaces.
enum class TopLight { ClippedBand, BetweenCorners };
// A disabled button fades as one picture, or part by part with its top light
// kept at full strength.
enum class Fade { Whole, EachPart };

struct ButtonStyle {
    Shadow shadow = Shadow::Soft;
    double hoverShadowDrop = kShadowDrop + 1;
    Outline outline = Outline::Inside;
    double outlineShade = kOutlineShade;
    // The outline darkens the look's fill (hovered lighter, pressed darker),
    // or always the button's own colour.
    bool outlineFollowsLook = true;
    TopLight light = TopLight::ClippedBand;
    double lightAlpha = 0.45;
    double glowAlpha = 0.9;
    Fade fade = Fade::Whole;
};

// The engine's own controls (buttons, check boxes).
inline constexpr ButtonStyle kControlStyle{};
// Knobs and runners: small enough that their shadow must stay tight.
inline constexpr ButtonStyle kKnobStyle{.shadow = Shadow::Tight};
// The menu screens' buttons, tiles and cards.
inline constexpr ButtonStyle kMenuStyle{.outline = Outline::AcrossEdge, .light = TopLight::BetweenCorners};
// The buttons beside the board: a flatter hover, a deeper outline in the
// button's own colour and a stronger top light.
inline constexpr ButtonStyle kGameplayStyle{.hoverShadowDrop = kShadowDrop,
                                            .outline = Outline::AcrossEdge,
                                            .outlineShade = -0.35,
                                            .outlineFollowsLook = false,
                                            .light = TopLight::BetweenCorners,
                                            .lightAlpha = 0.5,
                                            .glowAlpha = 0.5,
                                            .fade = Fade::EachPart};

}  // namespace bake
