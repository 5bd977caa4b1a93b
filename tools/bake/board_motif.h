// The small solved puzzle that stands for the game on the logo and the
// splash: a grid whose filled cells form a picture, with its clue numbers.
#pragma once

#include <string>
#include <vector>

#include <cairo.h>

namespace bake {

// Rows of '#' (filled), '*' (the accent cell) and '.' (empty).
using PixelPicture = std::vector<std::string>;

// The heart of the logo, 7 x 7.
const PixelPicture& logoHeart();
// The sailing boat of the title splash, 15 x 12.
const PixelPicture& sailingBoat();

// Draws the picture's paper board at (x, y) with cells of `cell` pixels,
// its clue numbers above and to the left (when `clues` is set).
void drawBoard(cairo_t* cr, const PixelPicture& picture, double x, double y, double cell, bool clues);

}  // namespace bake
