// The game cursor: a pencil whose tip is the top-left pixel, outlined dark so
// it reads on paper and on night alike.
#include <cmath>
#include <numbers>

#include "tools/bake/canvas.h"
#include "tools/bake/pictures.h"

namespace bake {

namespace {

// The pencil runs 38 px at 45°, so it reaches about 1 + 38 × 0.707 ≈ 27.9 px along each axis. Its
// half width adds about 3.5 px, which keeps it inside the 32 px square.
constexpr int kCursorSize = 32;
constexpr double kTipX = 1.0;
constexpr double kTipY = 1.0;
constexpr double kLength = 38.0;
constexpr double kHalfWidth = 5.0;
constexpr double kConeLength = 10.0;
constexpr double kLeadLength = 3.5;
constexpr double kFerruleAt = 29.0;
constexpr double kEraserAt = 32.0;

// Draws along the pencil's axis: x from the tip, y across.
void band(cairo_t* cr, double from, double to, Colour colour) {
    // Each band spans the pencil's full width, and the clip set in drawCursor trims it to the
    // outline.
    cairo_rectangle(cr, from, -kHalfWidth, to - from, 2 * kHalfWidth);
    setColour(cr, colour);
    cairo_fill(cr);
}

void pencilShape(cairo_t* cr) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kConeLength, -kHalfWidth);
    cairo_line_to(cr, kLength - 2, -kHalfWidth);
    cairo_curve_to(cr, kLength, -kHalfWidth, kLength, kHalfWidth, kLength - 2, kHalfWidth);
    cairo_line_to(cr, kConeLength, kHalfWidth);
    cairo_close_path(cr);
}

}  // namespace

void drawCursor(ResourceTree& tree) {
    Canvas canvas(kCursorSize, kCursorSize);
    cairo_t* cr = canvas.cr();
    // Translating before rotating makes the turn pivot on the tip.
    cairo_translate(cr, kTipX, kTipY);
    cairo_rotate(cr, std::numbers::pi / 4);
    pencilShape(cr);
    setColour(cr, palette::kNight);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is kept for the clip. The bands then paint over the inner half of the outline, so
    // only its outer half stays dark.
    cairo_stroke_preserve(cr);
    cairo_clip(cr);
    band(cr, 0, kConeLength, shade(palette::kPaperShade, -0.05));
    band(cr, kConeLength, kFerruleAt, palette::kGold);
    // A light streak over the upper 70% of one half of the body.
    cairo_rectangle(cr, kConeLength, -kHalfWidth, kFerruleAt - kConeLength, kHalfWidth * 0.7);
    setColour(cr, palette::kWhite, 0.35);
    cairo_fill(cr);
    band(cr, kFerruleAt, kEraserAt, palette::kPaperShade);
    band(cr, kEraserAt, kLength, palette::kCoral);
    // Drawn last, so the lead covers the point of the cone.
    band(cr, 0, kLeadLength, palette::kInk);
    cairo_reset_clip(cr);
    tree.add(std::string(kGuiPictures) + "cursor.png", canvas.png());
}

}  // namespace bake
