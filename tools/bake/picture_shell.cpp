// Pictures of the game shell itself: the screen bars beside the 1024 x 768
// picture in fullscreen ("ear_tile" repeats, "ear_line" edges it), and the
// purchase overlay (a dimming shade and an eight-frame spinner).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/bake/canvas.h"
#include "tools/bake/pictures.h"

namespace bake {

namespace {

constexpr int kBarTileSize = 64;
constexpr int kBarLineSize = 4;
constexpr int kShadeSize = 8;
constexpr int kSpinnerFrame = 64;
constexpr int kSpinnerColumns = 4;
constexpr int kSpinnerFrames = 8;
constexpr double kShadeAlpha = 0.72;

// A quiet diagonal weave that repeats seamlessly every tile.
void drawBarTile(ResourceTree& tree) {
    Canvas canvas(kBarTileSize, kBarTileSize);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kBarTileSize, kBarTileSize);
    setColour(cr, palette::kNight);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2.0);
    setColour(cr, palette::kDusk, 0.35);
    for (int offset = -kBarTileSize; offset <= kBarTileSize; offset += kBarTileSize / 4) {
        cairo_move_to(cr, offset, 0);
        cairo_line_to(cr, offset + kBarTileSize, kBarTileSize);
    }
    cairo_stroke(cr);
    tree.add(std::string(kGuiPictures) + "bar_tile.png", canvas.png());
}

void drawBarLine(ResourceTree& tree) {
    Canvas canvas(kBarLineSize, kBarLineSize);
    cairo_rectangle(canvas.cr(), 0, 0, kBarLineSize, kBarLineSize);
    setColour(canvas.cr(), palette::kInkSoft);
    cairo_fill(canvas.cr());
    tree.add(std::string(kGuiPictures) + "bar_line.png", canvas.png());
}

void drawShade(ResourceTree& tree) {
    Canvas canvas(kShadeSize, kShadeSize);
    cairo_rectangle(canvas.cr(), 0, 0, kShadeSize, kShadeSize);
    setColour(canvas.cr(), palette::kNight, kShadeAlpha);
    cairo_fill(canvas.cr());
    tree.add(std::string(kGuiPictures) + "purchase_shade.png", canvas.png());
}

// Eight dots on a ring; the lit one (gold) leads a fading trail.
void drawSpinnerFrame(cairo_t* cr, int frame) {
    const double centre = kSpinnerFrame / 2.0;
    for (int dot = 0; dot < kSpinnerFrames; ++dot) {
        const double angle = dot * 2 * std::numbers::pi / kSpinnerFrames - std::numbers::pi / 2;
        const int behind = (frame - dot + kSpinnerFrames) % kSpinnerFrames;
        cairo_arc(cr, centre + 22 * std::cos(angle), centre + 22 * std::sin(angle), behind == 0 ? 6.0 : 5.0, 0,
                  2 * std::numbers::pi);
        if (behind == 0) {
            setColour(cr, palette::kGold);
        } else {
            setColour(cr, palette::kPaper, std::max(0.2, 0.8 - behind * 0.15));
        }
        cairo_fill(cr);
    }
}

void drawSpinner(ResourceTree& tree) {
    Canvas canvas(kSpinnerFrame * kSpinnerColumns, kSpinnerFrame * (kSpinnerFrames / kSpinnerColumns));
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < kSpinnerFrames; ++frame) {
        cairo_save(cr);
        cairo_translate(cr, (frame % kSpinnerColumns) * kSpinnerFrame, (frame / kSpinnerColumns) * kSpinnerFrame);
        drawSpinnerFrame(cr, frame);
        cairo_restore(cr);
    }
    tree.add(std::string(kGuiPictures) + "purchase_spinner.png", canvas.png());
}

}  // namespace

void drawShellPictures(ResourceTree& tree) {
    drawBarTile(tree);
    drawBarLine(tree);
    drawShade(tree);
    drawSpinner(tree);
}

}  // namespace bake
