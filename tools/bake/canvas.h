// A Cairo drawing surface for one baked picture, the few shapes every picture
// shares, text in the DejaVu faces, and the straight-alpha PNG the engine
// loads.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/bake/font_files.h"
#include "tools/bake/palette.h"

namespace bake {

// A rectangle on a canvas, in pixels: its top-left corner and its size.
struct Box {
    double x;
    double y;
    double width;
    double height;
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return context_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The picture as PNG bytes, alpha un-premultiplied.
    std::vector<uint8_t> png() const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* context_;
};

void setColour(cairo_t* cr, Colour colour, double alpha = 1.0);
void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);
void fillRounded(cairo_t* cr, Box box, double radius, Colour colour, double alpha = 1.0);
// An outline whose whole width lies inside the rounded box.
void strokeInside(cairo_t* cr, Box box, double radius, double lineWidth, Colour colour, double alpha = 1.0);
// A line across the top inside of a rounded box, `depth` below its top: the
// light from above, a groove's shade or a hovered control's glow.
void topLine(cairo_t* cr, Box box, double radius, double depth, double lineWidth, Colour colour, double alpha);
// A soft shadow under a rounded rectangle: a few widening, fading layers.
void softShadow(cairo_t* cr, double x, double y, double width, double height, double radius, double alpha);
// Text centred on (x, y): the middle of its ink box.
void centredText(cairo_t* cr, Face face, double size, double x, double y, std::string_view text);
// Lighter (amount > 0) or darker (amount < 0) by a share of the way to white or black.
Colour shade(Colour colour, double amount);

}  // namespace bake
