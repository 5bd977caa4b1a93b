// Paper boards with ink cells, grid lines heavier every fifth line, and the
// run-length clues of each row and column.
#include "tools/bake/board_motif.h"

#include <string>

#include "tools/bake/canvas.h"

namespace bake {

namespace {

constexpr int kMajorLineEvery = 5;

// Lengths of the runs of non-'.' cells, from left to right; '#' and '*' count alike. The appended
// '.' closes a run that reaches the end. Example: "##*.#" gives {3, 1}, and a row of only dots
// gives an empty vector.
std::vector<int> runs(const std::string& cells) {
    std::vector<int> lengths;
    int run = 0;
    for (const char cell : cells + ".") {
        if (cell != '.') {
            ++run;
        } else if (run > 0) {
            lengths.push_back(run);
            run = 0;
        }
    }
    return lengths;
}

// Every row must have at least index + 1 cells, which holds when all rows are as long as the
// first.
std::string column(const PixelPicture& picture, size_t index) {
    std::string cells;
    for (const std::string& row : picture)
        cells += row[index];
    return cells;
}

// Empty cells stay bare so the grid shows through. A filled cell is inset 1.5 px on every side,
// then a faint white stripe near its top adds a highlight. Example with cell 20: a 17 x 17 body at
// (x + 1.5, y + 1.5) and a 15 x 1 stripe.
void drawCell(cairo_t* cr, char kind, double x, double y, double cell) {
    if (kind == '.')
        return;
    roundedRectangle(cr, x + 1.5, y + 1.5, cell - 3, cell - 3, cell * 0.12);
    setColour(cr, kind == '*' ? palette::kCoral : palette::kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 2.5, y + 2.0, cell - 5, 1.0);
    setColour(cr, palette::kWhite, 0.18);
    cairo_fill(cr);
}

void drawGrid(cairo_t* cr, size_t columns, size_t rows, double x, double y, double cell) {
    for (size_t i = 0; i <= columns; ++i) {
        const bool major = i % kMajorLineEvery == 0 || i == columns;
        cairo_set_line_width(cr, major ? 2.0 : 1.0);
        setColour(cr, major ? palette::kInkSoft : palette::kPaperShade);
        cairo_move_to(cr, x + i * cell, y);
        cairo_line_to(cr, x + i * cell, y + rows * cell);
        cairo_stroke(cr);
    }
    for (size_t i = 0; i <= rows; ++i) {
        const bool major = i % kMajorLineEvery == 0 || i == rows;
        cairo_set_line_width(cr, major ? 2.0 : 1.0);
        setColour(cr, major ? palette::kInkSoft : palette::kPaperShade);
        cairo_move_to(cr, x, y + i * cell);
        cairo_line_to(cr, x + columns * cell, y + i * cell);
        cairo_stroke(cr);
    }
}

void drawClues(cairo_t* cr, const PixelPicture& picture, double x, double y, double cell) {
    const double size = cell * 0.55;
    setColour(cr, palette::kInk);
    for (size_t r = 0; r < picture.size(); ++r) {
        const std::vector<int> lengths = runs(picture[r]);
        for (size_t i = 0; i < lengths.size(); ++i) {
            // Numbers step leftward 0.8 cells apart, with the last run nearest the board. Example
            // with runs {2, 2}: the first number is centred at x - 1.2 cell and the second at x -
            // 0.4 cell.
            const double cx = x - (lengths.size() - i - 0.5) * cell * 0.8;
            centredText(cr, Face::SansBold, size, cx, y + (r + 0.5) * cell, std::to_string(lengths[i]));
        }
    }
    // The picture needs at least one row, and its first row sets the column count.
    for (size_t c = 0; c < picture.front().size(); ++c) {
        const std::vector<int> lengths = runs(column(picture, c));
        for (size_t i = 0; i < lengths.size(); ++i) {
            const double cy = y - (lengths.size() - i - 0.5) * cell * 0.8;
            centredText(cr, Face::SansBold, size, x + (c + 0.5) * cell, cy, std::to_string(lengths[i]));
        }
    }
    // centredText only adds paths, so this single fill paints every clue number at once in ink.
    cairo_fill(cr);
}

}  // namespace

// Built once on first call; the returned reference stays valid for the rest of the run.
const PixelPicture& logoHeart() {
    static const PixelPicture heart{
        ".##.##.", "##*####", "#######", "#######", ".#####.", "..###..", "...#...",
    };
    return heart;
}

const PixelPicture& sailingBoat() {
    static const PixelPicture boat{
        ".......#.......", ".......##......", "......###......", "......####.....",
        ".....#####.....", ".....######....", "....#######....", "....########...",
        ".......#.......", ".*############.", "..###########..", "...#########...",
    };
    return boat;
}

// Painted back to front: shadow, paper, grid, cells, clues. The paper reaches half a cell past the
// grid on each side, and the shadow is dropped 3 px. The picture must have at least one row, with
// all rows of equal length.
void drawBoard(cairo_t* cr, const PixelPicture& picture, double x, double y, double cell, bool clues) {
    const size_t columns = picture.front().size();
    const size_t rows = picture.size();
    const double margin = cell * 0.5;
    softShadow(cr, x - margin, y - margin + 3, columns * cell + 2 * margin, rows * cell + 2 * margin, 12, 0.35);
    roundedRectangle(cr, x - margin, y - margin, columns * cell + 2 * margin, rows * cell + 2 * margin, 12);
    setColour(cr, palette::kPaper);
    cairo_fill(cr);
    drawGrid(cr, columns, rows, x, y, cell);
    for (size_t r = 0; r < rows; ++r) {
        for (size_t c = 0; c < columns; ++c)
            drawCell(cr, picture[r][c], x + c * cell, y + r * cell, cell);
    }
    if (clues)
        drawClues(cr, picture, x, y, cell);
}

}  // namespace bake
