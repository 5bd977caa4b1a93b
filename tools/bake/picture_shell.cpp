// Pictures of the game shell itself: the screen bars beside the 1024 x 768
// picture in fullscreen ("ear_tile" repeats, "ear_line" edges it), the
// purchase overlay (a dimming shade and an eight-frame spinner), the title
// screen's backdrop and greeting band, and the cover of screen changes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/bake/board_motif.h"
#include "tools/bake/canvas.h"
#include "tools/bake/pictures.h"

namespace bake {

namespace {

// 64 is a multiple of the 16-pixel stripe spacing used below, so the diagonal weave lines up
// across tile edges and the tile repeats without a seam.
constexpr int kBarTileSize = 64;
constexpr int kBarLineSize = 4;
constexpr int kShadeSize = 8;
constexpr int kSpinnerFrame = 64;
constexpr int kSpinnerColumns = 4;
constexpr int kSpinnerFrames = 8;
// This opacity is baked into the shade's pixels, so the purchase overlay dims whatever is under it
// by this much without any further blending setup.
constexpr double kShadeAlpha = 0.72;
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kCoverSize = 8;
constexpr int kBandWidth = 560;
constexpr int kBandHeight = 120;
constexpr double kBandRadius = 12.0;
constexpr double kTitleBoardCell = 18.0;
constexpr double kTitleNameSize = 76.0;
constexpr double kTitleNameY = 262.0;

// A quiet diagonal weave that repeats seamlessly every tile.
void drawBarTile(ResourceTree& tree) {
    Canvas canvas(kBarTileSize, kBarTileSize);
    cairo_t* cr = canvas.cr();
    // Fills the whole tile with night first, so the weave is drawn over an opaque base and the
    // tile has no see-through pixels.
    cairo_rectangle(cr, 0, 0, kBarTileSize, kBarTileSize);
    setColour(cr, palette::kNight);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2.0);
    setColour(cr, palette::kDusk, 0.35);
    // Offsets run -64, -48, ... 64: nine 45-degree lines, starting left of the tile so that lines
    // entering from the left edge are drawn too. The line at offset -16 leaves the bottom edge at
    // x = 48, where the line at offset 48 starts on the top edge. It crosses x = 0 at y = 16,
    // where the line at 48 meets x = 64. So the weave continues across both the vertical and the
    // horizontal seams.
    for (int offset = -kBarTileSize; offset <= kBarTileSize; offset += kBarTileSize / 4) {
        cairo_move_to(cr, offset, 0);
        cairo_line_to(cr, offset + kBarTileSize, kBarTileSize);
    }
    // All nine lines go into one path and are stroked once, so where they overlap the tile edge
    // they are not painted twice.
    cairo_stroke(cr);
    tree.add(std::string(kGuiPictures) + "bar_tile.png", canvas.png());
}

// A flat 4 x 4 square of soft ink: every pixel is the same, so any part of it sampled gives the
// same edge colour.
void drawBarLine(ResourceTree& tree) {
    Canvas canvas(kBarLineSize, kBarLineSize);
    cairo_rectangle(canvas.cr(), 0, 0, kBarLineSize, kBarLineSize);
    setColour(canvas.cr(), palette::kInkSoft);
    cairo_fill(canvas.cr());
    tree.add(std::string(kGuiPictures) + "bar_line.png", canvas.png());
}

// The shade is only a flat night square at kShadeAlpha, so its size does not change how it looks.
void drawShade(ResourceTree& tree) {
    Canvas canvas(kShadeSize, kShadeSize);
    cairo_rectangle(canvas.cr(), 0, 0, kShadeSize, kShadeSize);
    setColour(canvas.cr(), palette::kNight, kShadeAlpha);
    cairo_fill(canvas.cr());
    tree.add(std::string(kGuiPictures) + "purchase_shade.png", canvas.png());
}

// Eight dots on a ring; the lit one (gold) leads a fading trail.
void drawSpinnerFrame(cairo_t* cr, int frame) {
    // The centre of a 64-pixel frame is 32. The dots sit 22 pixels from it, so a 6-pixel lit dot
    // reaches 4 pixels from the frame edge.
    const double centre = kSpinnerFrame / 2.0;
    for (int dot = 0; dot < kSpinnerFrames; ++dot) {
        // Dot 0 sits at -pi/2, which is straight up because cairo's y axis points down. The dots
        // follow every 45 degrees clockwise.
        const double angle = dot * 2 * std::numbers::pi / kSpinnerFrames - std::numbers::pi / 2;
        // This is how many steps dot trails the lit dot. Adding kSpinnerFrames keeps the left side
        // of % from going negative: frame 2, dot 5 gives (2 - 5 + 8) % 8 = 3, where plain (2 - 5)
        // % 8 would give -3.
        const int behind = (frame - dot + kSpinnerFrames) % kSpinnerFrames;
        cairo_arc(cr, centre + 22 * std::cos(angle), centre + 22 * std::sin(angle), behind == 0 ? 6.0 : 5.0, 0,
                  2 * std::numbers::pi);
        if (behind == 0) {
            setColour(cr, palette::kGold);
        } else {
            // The opacity falls 0.15 a step with a floor of 0.2. With behind 1 it is 0.65, with 3
            // it is 0.35, and from 4 to 7 it stays at 0.2.
            setColour(cr, palette::kPaper, std::max(0.2, 0.8 - behind * 0.15));
        }
        // Each dot is filled on its own, because each one needs its own colour and opacity.
        cairo_fill(cr);
    }
}

void drawSpinner(ResourceTree& tree) {
    // The sheet holds 8 frames in 4 columns and 2 rows: 256 x 128 pixels.
    Canvas canvas(kSpinnerFrame * kSpinnerColumns, kSpinnerFrame * (kSpinnerFrames / kSpinnerColumns));
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < kSpinnerFrames; ++frame) {
        // The save and restore keep each translation from adding to the last. Frame 5 lands at
        // column 1, row 1, which is the offset (64, 64).
        cairo_save(cr);
        cairo_translate(cr, (frame % kSpinnerColumns) * kSpinnerFrame, (frame / kSpinnerColumns) * kSpinnerFrame);
        drawSpinnerFrame(cr, frame);
        cairo_restore(cr);
    }
    tree.add(std::string(kGuiPictures) + "purchase_spinner.png", canvas.png());
}

// Dusk above, night below, with the faint ruled lines of a squared page.
void titleGradient(cairo_t* cr) {
    // The gradient runs top to bottom over the screen's height, from dusk at 0 to night at 768.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, kScreenHeight);
    cairo_pattern_add_color_stop_rgb(gradient, 0, palette::kDusk.red, palette::kDusk.green, palette::kDusk.blue);
    cairo_pattern_add_color_stop_rgb(gradient, 1, palette::kNight.red, palette::kNight.green, palette::kNight.blue);
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    // The gradient can be destroyed once the fill is done, because the fill has already used it.
    cairo_pattern_destroy(gradient);
    cairo_set_line_width(cr, 1.0);
    setColour(cr, palette::kPaper, 0.04);
    // The lines are 32 pixels apart, 33 of them from x = 0 to 1024. The 0.5 offset centres each
    // 1-pixel line on a pixel column, so it stays one sharp pixel wide instead of blurring over
    // two.
    for (int x = 0; x <= kScreenWidth; x += 32) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, kScreenHeight);
    }
    for (int y = 0; y <= kScreenHeight; y += 32) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, kScreenWidth, y + 0.5);
    }
    cairo_stroke(cr);
}

// The game's name with a soft shadow, the solved heart puzzle beside it.
void drawTitleBackground(ResourceTree& tree) {
    Canvas canvas(kScreenWidth, kScreenHeight);
    cairo_t* cr = canvas.cr();
    titleGradient(cr);
    const double centre = kScreenWidth / 2.0;
    // The shadow copy is drawn first, 3 pixels right and 4 down, so the paper-coloured name
    // painted next lies over it. centredText leaves a path that the following fill paints.
    centredText(cr, Face::SansBold, kTitleNameSize, centre + 3, kTitleNameY + 4, "Picture Cross");
    setColour(cr, palette::kNight, 0.5);
    cairo_fill(cr);
    centredText(cr, Face::SansBold, kTitleNameSize, centre, kTitleNameY, "Picture Cross");
    setColour(cr, palette::kPaper);
    cairo_fill(cr);
    // The board's side is the heart's row count times 18. It is placed 70 pixels in from each
    // bottom corner.
    const double boardSize = kTitleBoardCell * static_cast<double>(logoHeart().size());
    drawBoard(cr, logoHeart(), 70, kScreenHeight - boardSize - 70, kTitleBoardCell, false);
    drawBoard(cr, logoHeart(), kScreenWidth - boardSize - 70, kScreenHeight - boardSize - 70, kTitleBoardCell, false);
    tree.add(std::string(kGuiPictures) + "title_background.png", canvas.png());
}

// The band behind the greeting: night, half see-through, a gold top line.
void drawGreetingBand(ResourceTree& tree) {
    Canvas canvas(kBandWidth, kBandHeight);
    cairo_t* cr = canvas.cr();
    // The band is inset by 1 pixel so that the 1-pixel outline stroked on its edge stays inside
    // the canvas.
    roundedRectangle(cr, 1, 1, kBandWidth - 2, kBandHeight - 2, kBandRadius);
    setColour(cr, palette::kNight, 0.55);
    // fill_preserve keeps the rounded path, so the same outline can be stroked without rebuilding
    // it.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    setColour(cr, palette::kPaperShade, 0.35);
    cairo_stroke(cr);
    // The gold line runs from kBandRadius to the width minus kBandRadius, so it stays on the
    // straight top edge clear of the rounded corners. The y of 2.5 centres the 1-pixel line on
    // pixel row 2, just under the outline.
    cairo_move_to(cr, kBandRadius, 2.5);
    cairo_line_to(cr, kBandWidth - kBandRadius, 2.5);
    setColour(cr, palette::kGold, 0.6);
    cairo_stroke(cr);
    tree.add(std::string(kGuiPictures) + "title_band.png", canvas.png());
}

// Plain night: the window that covers a screen change tints it in and out.
void drawCover(ResourceTree& tree) {
    // The cover is an opaque 8 x 8 square of night; any tinting comes from whatever shows the
    // cover.
    Canvas canvas(kCoverSize, kCoverSize);
    cairo_rectangle(canvas.cr(), 0, 0, kCoverSize, kCoverSize);
    setColour(canvas.cr(), palette::kNight);
    cairo_fill(canvas.cr());
    tree.add(std::string(kGuiPictures) + "fade_cover.png", canvas.png());
}

}  // namespace

// Each helper makes its own canvas and adds one PNG, so calling them in a different order gives
// the same pictures.
void drawShellPictures(ResourceTree& tree) {
    drawTitleBackground(tree);
    drawGreetingBand(tree);
    drawCover(tree);
    drawBarTile(tree);
    drawBarLine(tree);
    drawShade(tree);
    drawSpinner(tree);
}

}  // namespace bake
