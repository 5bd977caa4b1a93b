// The colours of the art direction (assets/ART.md), for every baked picture.
#pragma once

namespace bake {

// Each channel is in [0, 1], the range Cairo's colour calls take.
struct Colour {
    double red;
    double green;
    double blue;
};

// Unpacks 0xRRGGBB by shifting out each byte and dividing it by 255; bits above the low 24 are
// ignored. For example, 0x2A9D8F gives 42/255 ≈ 0.165, 157/255 ≈ 0.616 and 143/255 ≈ 0.561, and
// because it is constexpr the palette below is fixed at compile time.
constexpr Colour rgb(unsigned hex) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

namespace palette {
inline constexpr Colour kPaper = rgb(0xF6EFE2);
inline constexpr Colour kPaperShade = rgb(0xE6DAC4);
inline constexpr Colour kInk = rgb(0x263449);
inline constexpr Colour kInkSoft = rgb(0x5A6B82);
inline constexpr Colour kNight = rgb(0x1B2536);
inline constexpr Colour kDusk = rgb(0x33476A);
inline constexpr Colour kTeal = rgb(0x2A9D8F);
inline constexpr Colour kTealLight = rgb(0x47B8A9);
inline constexpr Colour kCoral = rgb(0xE76F51);
inline constexpr Colour kGold = rgb(0xF2C14E);
inline constexpr Colour kError = rgb(0xC8324A);
inline constexpr Colour kLocked = rgb(0x8D8A84);
inline constexpr Colour kWhite = rgb(0xFFFFFF);
}  // namespace palette

}  // namespace bake
