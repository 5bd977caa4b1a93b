// The shapes the menu pictures share (see menu_shapes.h).
#include "tools/bake/menu_shapes.h"

#include <cmath>
#include <numbers>

#include "tools/bake/pictures.h"

namespace bake::menu {

namespace {

constexpr double kStarInnerShare = 0.45;
constexpr int kStarPoints = 5;

}  // namespace

// The file name is appended to kGuiPictures as is, and the canvas's PNG is stored under that path.
void addPicture(ResourceTree& tree, const std::string& file, const Canvas& canvas) {
    tree.add(std::string(kGuiPictures) + file, canvas.png());
}

void star(cairo_t* cr, double cx, double cy, double radius, Colour fill, bool outlined) {
    // Ten vertices alternate between the tip radius and 0.45 × radius, starting straight up at
    // −π/2 and stepping 36°. The first cairo_line_to on an empty path acts as a move_to.
    for (int point = 0; point < 2 * kStarPoints; ++point) {
        const double reach = point % 2 == 0 ? radius : radius * kStarInnerShare;
        const double angle = -std::numbers::pi / 2 + point * std::numbers::pi / kStarPoints;
        cairo_line_to(cr, cx + reach * std::cos(angle), cy + reach * std::sin(angle));
    }
    cairo_close_path(cr);
    setColour(cr, fill);
    // Preserving the path lets the same outline be stroked; round joins keep the thin points from
    // spiking.
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outlined ? 2 : 1.5);
    // Outlined stars get a 2 px soft-ink edge, others a 1.5 px darker shade of their own fill.
    setColour(cr, outlined ? palette::kInkSoft : shade(fill, kOutlineShade));
    cairo_stroke(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size, Colour fill) {
    const double half = size / 2;
    // Starts at the bottom tip, 0.45 × size below the centre; each cubic curve draws one lobe, up
    // to the notch 0.225 × size above the centre and back down.
    cairo_move_to(cr, cx, cy + half * 0.9);
    cairo_curve_to(cr, cx - half * 1.4, cy - half * 0.1, cx - half * 0.6, cy - half * 1.2, cx, cy - half * 0.45);
    cairo_curve_to(cr, cx + half * 0.6, cy - half * 1.2, cx + half * 1.4, cy - half * 0.1, cx, cy + half * 0.9);
    cairo_close_path(cr);
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, shade(fill, kOutlineShade));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void coin(cairo_t* cr, double cx, double cy, double radius) {
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kGold);
    cairo_fill_preserve(cr);
    setColour(cr, shade(palette::kGold, kOutlineShade));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The inner ring reuses the outline colour still set as the source; the stroke above cleared
    // the path, so this arc starts a new one.
    cairo_arc(cr, cx, cy, radius * 0.62, 0, 2 * std::numbers::pi);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void padlock(cairo_t* cr, double cx, double cy, double size, Colour colour) {
    const double bodyWidth = size * 0.7;
    const double bodyHeight = size * 0.5;
    // The shackle is the upper half circle: with y growing downward, π to 2π passes over the top,
    // and its ends sit on the line where the body begins.
    cairo_arc(cr, cx, cy - size * 0.05, size * 0.22, std::numbers::pi, 2 * std::numbers::pi);
    setColour(cr, colour);
    cairo_set_line_width(cr, size * 0.1);
    cairo_stroke(cr);
    roundedRectangle(cr, cx - bodyWidth / 2, cy - size * 0.05, bodyWidth, bodyHeight, size * 0.08);
    // The body is filled in the shackle's colour, still the current source.
    cairo_fill(cr);
}

// Each string is a row and each character a cell: '#' a black square, 'x' a soft-ink cross, '!' a
// black square in an error frame, anything else blank paper. Cells are drawn row by row, so each 1
// px border overlaps its neighbour's.
void grid(cairo_t* cr, double x, double y, double cell, const std::vector<std::string>& rows) {
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            const double left = x + column * cell;
            const double top = y + row * cell;
            const char mark = rows[row][column];
            cairo_rectangle(cr, left, top, cell, cell);
            setColour(cr, palette::kPaper);
            cairo_fill_preserve(cr);
            setColour(cr, palette::kPaperShade);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            if (mark == '#' || mark == '!') {
                cairo_rectangle(cr, left + 1.5, top + 1.5, cell - 3, cell - 3);
                setColour(cr, palette::kInk);
                cairo_fill(cr);
            }
            if (mark == 'x') {
                const double inset = cell * 0.25;
                cairo_move_to(cr, left + inset, top + inset);
                cairo_line_to(cr, left + cell - inset, top + cell - inset);
                cairo_move_to(cr, left + cell - inset, top + inset);
                cairo_line_to(cr, left + inset, top + cell - inset);
                setColour(cr, palette::kInkSoft);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
            if (mark == '!') {
                cairo_rectangle(cr, left + 2, top + 2, cell - 4, cell - 4);
                setColour(cr, palette::kError);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        }
    }
    // The frame's width comes from the first row's length; with no rows it is 0 × 0.
    cairo_rectangle(cr, x, y, rows.empty() ? 0 : rows[0].size() * cell, rows.size() * cell);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace bake::menu
