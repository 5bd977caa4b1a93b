// The loading screen: a night background with a faint grid, the logo (a
// solved heart puzzle beside the name) and the progress animation, a 3 x 3
// board filling cell by cell, 16 frames in a 4 x 4 grid.
#include <array>
#include <cmath>
#include <cstdint>

#include "tools/bake/board_motif.h"
#include "tools/bake/canvas.h"
#include "tools/bake/pictures.h"

namespace bake {

namespace {

// The loading screen size; with 32 px cells this gives 32 columns and 24 rows of background grid.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kBackgroundCell = 32;
constexpr int kLogoWidth = 560;
constexpr int kLogoHeight = 200;
// Frames are 64 px squares laid four to a row, so 16 frames make a 256 x 256 sheet.
constexpr int kFrameSize = 64;
constexpr int kFrameColumns = 4;
constexpr int kFrameCount = 16;
// Nine cells of the 3 x 3 progress board; kSpiral lists each of them once.
constexpr int kBoardCells = 9;
// The order in which the progress board fills: a spiral from the corner.
constexpr std::array<int, kBoardCells> kSpiral{0, 1, 2, 5, 8, 7, 6, 3, 4};

void nightGradient(cairo_t* cr, int width, int height) {
    // A vertical gradient runs from dusk at y 0 to night at the bottom edge. The pattern is
    // destroyed only after the fill has used it.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(gradient, 0, palette::kDusk.red, palette::kDusk.green, palette::kDusk.blue);
    cairo_pattern_add_color_stop_rgb(gradient, 1, palette::kNight.red, palette::kNight.green, palette::kNight.blue);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

// A few faint filled cells scattered by a fixed rule, like pencil marks.
void faintCells(cairo_t* cr, int width, int height) {
    // A fixed seed, so every bake scatters the cells in the same places.
    uint32_t state = 0x2545F491u;
    for (int y = 0; y < height; y += kBackgroundCell) {
        for (int x = 0; x < width; x += kBackgroundCell) {
            // One linear congruential step per background cell, in row order. The unsigned
            // arithmetic wraps modulo 2^32.
            state = state * 1664525u + 1013904223u;
            // Only a top byte below 22 of 256 marks a cell, which is roughly one cell in twelve.
            if ((state >> 24) < 22) {
                roundedRectangle(cr, x + 3, y + 3, kBackgroundCell - 6, kBackgroundCell - 6, 3);
                // Since the top byte is below 22 here, the top four bits are 0 (byte 0 to 15) or 1
                // (byte 16 to 21), so the alpha is 0.035 or 0.037.
                setColour(cr, palette::kPaper, 0.035 + (state >> 28) * 0.002);
                cairo_fill(cr);
            }
        }
    }
}

void faintGrid(cairo_t* cr, int width, int height) {
    cairo_set_line_width(cr, 1.0);
    setColour(cr, palette::kPaper, 0.05);
    // Each line sits on a pixel centre (x + 0.5), so a 1 px line covers one pixel column instead
    // of blending over two. The <= also draws the edge at the full width, half outside the canvas.
    for (int x = 0; x <= width; x += kBackgroundCell) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, height);
    }
    for (int y = 0; y <= height; y += kBackgroundCell) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, width, y + 0.5);
    }
    // A single stroke draws every segment built by both loops.
    cairo_stroke(cr);
}

void centreGlow(cairo_t* cr, int width, int height) {
    // A teal glow centred across the screen and at 45% of its height (y about 346). Its alpha
    // falls from 0.16 to 0 at radius 460, so it adds nothing farther out.
    cairo_pattern_t* glow = cairo_pattern_create_radial(width / 2.0, height * 0.45, 0, width / 2.0, height * 0.45, 460);
    cairo_pattern_add_color_stop_rgba(glow, 0, palette::kTeal.red, palette::kTeal.green, palette::kTeal.blue, 0.16);
    cairo_pattern_add_color_stop_rgba(glow, 1, palette::kTeal.red, palette::kTeal.green, palette::kTeal.blue, 0.0);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

void drawBackground(ResourceTree& tree) {
    Canvas canvas(kScreenWidth, kScreenHeight);
    cairo_t* cr = canvas.cr();
    // The layers are painted in this order, each over the last: gradient, glow, scattered cells,
    // grid lines.
    nightGradient(cr, kScreenWidth, kScreenHeight);
    centreGlow(cr, kScreenWidth, kScreenHeight);
    faintCells(cr, kScreenWidth, kScreenHeight);
    faintGrid(cr, kScreenWidth, kScreenHeight);
    tree.add(std::string(kGuiPictures) + "loading_background.png", canvas.png());
}

// One word of the name with a soft shadow under it.
void word(cairo_t* cr, double x, double y, double size, const char* text, Colour colour) {
    // The shadow copy goes first, 3 px right and 4 px down in half-alpha night, so the coloured
    // word covers it. centredText leaves a path that the fill then consumes.
    centredText(cr, Face::SansBold, size, x + 3, y + 4, text);
    setColour(cr, palette::kNight, 0.5);
    cairo_fill(cr);
    centredText(cr, Face::SansBold, size, x, y, text);
    setColour(cr, colour);
    cairo_fill(cr);
}

void drawLogo(ResourceTree& tree) {
    Canvas canvas(kLogoWidth, kLogoHeight);
    cairo_t* cr = canvas.cr();
    constexpr double kCell = 20.0;
    // The 20 px cells start at (30, 30) on the left. The two words are centred at x 375, on lines
    // at y 62 and 142.
    drawBoard(cr, logoHeart(), 30, 30, kCell, false);
    word(cr, 375, 62, 64, "Picture", palette::kPaper);
    word(cr, 375, 142, 64, "Cross", palette::kGold);
    tree.add(std::string(kGuiPictures) + "loading_logo.png", canvas.png());
}

// How many of the spiral's cells are filled in frame f, and from which
// position: filling up to all nine, then emptying from the first.
void filledRange(int frame, int& first, int& last) {
    // Frame 0 fills position 0 only, and frame 8 fills 0 to 8. Frame 9 fills 1 to 8, and frame 15
    // fills 7 to 8. That makes nine filling frames and seven emptying ones, and the board is never
    // fully empty.
    if (frame < kBoardCells) {
        first = 0;
        last = frame;
    } else {
        first = frame - kBoardCells + 1;
        last = kBoardCells - 1;
    }
}

void drawProgressFrame(cairo_t* cr, int frame) {
    constexpr double kCell = 16.0;
    // (64 − 48) / 2 = 8, which centres the 48 px board in its frame.
    constexpr double kOrigin = (kFrameSize - 3 * kCell) / 2;
    // The backing plate reaches 4 px past the board on each side, 56 px in all.
    roundedRectangle(cr, kOrigin - 4, kOrigin - 4, 3 * kCell + 8, 3 * kCell + 8, 6);
    setColour(cr, palette::kPaper, 0.12);
    cairo_fill(cr);
    int first = 0;
    int last = 0;
    filledRange(frame, first, last);
    for (int position = 0; position < kBoardCells; ++position) {
        const int cell = kSpiral[position];
        // The cell index becomes a column and a row. For example, cell 5 is column 2, row 1.
        const double x = kOrigin + (cell % 3) * kCell;
        const double y = kOrigin + (cell / 3) * kCell;
        const bool filled = position >= first && position <= last;
        roundedRectangle(cr, x + 1.5, y + 1.5, kCell - 3, kCell - 3, 2.5);
        if (!filled) {
            setColour(cr, palette::kPaper, 0.18);
        } else {
            // Gold marks the newest cell only while the board is filling. Once it is emptying,
            // every filled cell is teal.
            setColour(cr, position == last && frame < kBoardCells ? palette::kGold : palette::kTeal);
        }
        cairo_fill(cr);
    }
}

void drawProgress(ResourceTree& tree) {
    Canvas canvas(kFrameSize * kFrameColumns, kFrameSize * (kFrameCount / kFrameColumns));
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < kFrameCount; ++frame) {
        cairo_save(cr);
        // The save, translate and restore give each frame its own origin. For example, frame 5
        // lands at column 1, row 1, at offset (64, 64).
        cairo_translate(cr, (frame % kFrameColumns) * kFrameSize, (frame / kFrameColumns) * kFrameSize);
        drawProgressFrame(cr, frame);
        cairo_restore(cr);
    }
    tree.add(std::string(kGuiPictures) + "loading_progress.png", canvas.png());
}

}  // namespace

void drawLoadingScreen(ResourceTree& tree) {
    // Each call adds its own PNG to the tree.
    drawBackground(tree);
    drawLogo(tree);
    drawProgress(tree);
}

}  // namespace bake
