// Drawing of a board in the colours of the art direction.
#include "tools/level/board_render.h"

#include <cairo.h>

#include "tools/bake/palette.h"

namespace puzzles {

namespace {

using game::solver::Cell;
namespace palette = bake::palette;

// Counting from the top-left edge, every fifth rule is drawn thick.
constexpr int kBlockCells = 5;
// The paper border in pixels on each side; it is added twice to the image's width and height.
constexpr double kMargin = 8.0;
constexpr double kThinRule = 1.0;
constexpr double kBlockRule = 2.0;

// Sets the source that the next cairo_fill or cairo_stroke paints with.
void setColour(cairo_t* cr, bake::Colour colour) {
    cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue);
}

void drawCells(cairo_t* cr, const game::solver::Nonogram& puzzle, const game::solver::Grid& grid, int cellSize) {
    for (int row = 0; row < puzzle.height; ++row) {
        for (int column = 0; column < puzzle.width; ++column) {
            const Cell cell = puzzle.at(grid, row, column);
            // Empty cells keep the paper colour painted over the whole surface beforehand.
            if (cell == Cell::Empty)
                continue;
            // Filled cells take ink and Inert cells the locked grey; any other state that is not
            // Empty falls to gold.
            const bake::Colour colour = cell == Cell::Filled  ? palette::kInk
                                        : cell == Cell::Inert ? palette::kLocked
                                                              : palette::kGold;
            // The cell at row 2, column 3 with cellSize 20 covers x 68 to 88 and y 48 to 68.
            cairo_rectangle(cr, kMargin + column * cellSize, kMargin + row * cellSize, cellSize, cellSize);
            setColour(cr, colour);
            cairo_fill(cr);
        }
    }
}

void drawRules(cairo_t* cr, int columns, int rows, int cellSize) {
    setColour(cr, palette::kInkSoft);
    for (int column = 0; column <= columns; ++column) {
        // The first, every fifth and the last rule are 2 pixels wide. A 12-column board gets thick
        // rules at 0, 5, 10 and 12, and 1-pixel rules elsewhere.
        cairo_set_line_width(cr, column % kBlockCells == 0 || column == columns ? kBlockRule : kThinRule);
        cairo_move_to(cr, kMargin + column * cellSize, kMargin);
        cairo_line_to(cr, kMargin + column * cellSize, kMargin + rows * cellSize);
        cairo_stroke(cr);
    }
    for (int row = 0; row <= rows; ++row) {
        cairo_set_line_width(cr, row % kBlockCells == 0 || row == rows ? kBlockRule : kThinRule);
        cairo_move_to(cr, kMargin, kMargin + row * cellSize);
        cairo_line_to(cr, kMargin + columns * cellSize, kMargin + row * cellSize);
        cairo_stroke(cr);
    }
}

// Cairo's stream callback. Each chunk of encoded PNG is appended to the std::string passed as the
// closure, and the callback never reports an error.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool renderBoard(const game::solver::Nonogram& puzzle, const game::solver::Grid& grid, int cellSize, std::string& png,
                 std::string& error) {
    // A 15-column board with 20-pixel cells is 16 + 300 = 316 pixels wide.
    const int width = static_cast<int>(2 * kMargin) + puzzle.width * cellSize;
    const int height = static_cast<int>(2 * kMargin) + puzzle.height * cellSize;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    setColour(cr, palette::kPaper);
    cairo_paint(cr);
    drawCells(cr, puzzle, grid, cellSize);
    // The rules are drawn after the cells so that they lie on top of the filled squares.
    drawRules(cr, puzzle.width, puzzle.height, cellSize);
    // Only the context is released here; the surface must live on until the PNG has been written
    // from it.
    cairo_destroy(cr);
    // Cleared because appendBytes only appends, so earlier contents would otherwise precede the
    // PNG.
    png.clear();
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, &appendBytes, &png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("Render: cannot encode the picture: ") + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace puzzles
