// The help pages' illustrations: a short guide to the rules, one picture per
// page (clues, filling, crossing, finished lines, lives, hints, stars and
// hearts), drawn with the same cells and icons the game shows.
#include <numbers>
#include <string>
#include <vector>

#include "tools/bake/menu_shapes.h"
#include "tools/bake/pictures.h"

namespace bake {

namespace {

// At 28 px a cell, the 5 x 5 board spans 140 px, from x 120 to 260 and y 44 to 184, so it fits the
// 320 x 200 picture with room for row clues 22 px to its left and column clues 16 px above.
constexpr int kHelpWidth = 320;
constexpr int kHelpHeight = 200;
constexpr double kCell = 28;
// Where a 5 x 5 board with its clues sits in the picture.
constexpr double kBoardX = 120;
constexpr double kBoardY = 44;

// The finished board that the clues in clues() describe: for example, column 1 reads ".####",
// which gives its clue "4", and row 3 reads ".#.#.", which gives "1 1".
const std::vector<std::string> kSolution{"..#..", ".###.", "#####", ".#.#.", ".#.#."};

// Inset by 2 px with 12 px corners, so the canvas corners outside the rounded paper are not
// painted.
void paper(cairo_t* cr) {
    roundedRectangle(cr, 2, 2, kHelpWidth - 4, kHelpHeight - 4, 12);
    setColour(cr, palette::kPaperShade);
    cairo_fill(cr);
}

// centredText only builds the glyph path; the fill here paints it, with finished clues in soft ink
// at half opacity.
void clueText(cairo_t* cr, double cx, double cy, const std::string& text, bool done) {
    centredText(cr, Face::SansBold, 15, cx, cy, text);
    setColour(cr, done ? palette::kInkSoft : palette::kInk, done ? 0.5 : 1.0);
    cairo_fill(cr);
}

// The clues of the solution: rows to the left, columns above.
void clues(cairo_t* cr, const std::vector<bool>& rowsDone) {
    const std::vector<std::string> rowClues{"1", "3", "5", "1 1", "1 1"};
    const std::vector<std::string> columnClues{"1", "4", "3", "4", "1"};
    for (size_t row = 0; row < rowClues.size(); ++row) {
        // A rowsDone shorter than the rows counts the missing rows as not done, so {true} greys
        // only the first row's clue; column clues are never greyed.
        const bool done = row < rowsDone.size() && rowsDone[row];
        clueText(cr, kBoardX - 22, kBoardY + (row + 0.5) * kCell, rowClues[row], done);
    }
    for (size_t column = 0; column < columnClues.size(); ++column) {
        clueText(cr, kBoardX + (column + 0.5) * kCell, kBoardY - 16, columnClues[column], false);
    }
}

// An arrow cursor with its tip at (x, y); fill_preserve keeps the path so the same outline can be
// stroked in ink.
void pointer(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + 22);
    cairo_line_to(cr, x + 6, y + 17);
    cairo_line_to(cr, x + 11, y + 26);
    cairo_line_to(cr, x + 15, y + 24);
    cairo_line_to(cr, x + 10, y + 15);
    cairo_line_to(cr, x + 17, y + 15);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void board(ResourceTree& tree, const char* file, const std::vector<std::string>& cells,
           const std::vector<bool>& rowsDone, double pointerX, double pointerY) {
    Canvas canvas(kHelpWidth, kHelpHeight);
    cairo_t* cr = canvas.cr();
    paper(cr);
    clues(cr, rowsDone);
    menu::grid(cr, kBoardX, kBoardY, kCell, cells);
    // A pointerX of 0 or less means no pointer; the callers pass 0, 0 for that.
    if (pointerX > 0) {
        pointer(cr, pointerX, pointerY);
    }
    menu::addPicture(tree, file, canvas);
}

void iconRow(ResourceTree& tree, const char* file, int count, int full, void (*icon)(cairo_t*, double, double, bool)) {
    Canvas canvas(kHelpWidth, kHelpHeight);
    cairo_t* cr = canvas.cr();
    paper(cr);
    const double step = 64;
    // Centres the row of icons: with count 3 and step 64, first = 160 - 64 = 96, which puts the
    // icons at 96, 160 and 224.
    const double first = kHelpWidth / 2.0 - step * (count - 1) / 2.0;
    for (int index = 0; index < count; ++index) {
        // The first `full` icons are drawn full and the rest empty, so a count of 3 with full 2
        // shows two full icons and one empty one.
        icon(cr, first + index * step, kHelpHeight / 2.0, index < full);
    }
    menu::addPicture(tree, file, canvas);
}

void lifeIcon(cairo_t* cr, double cx, double cy, bool full) {
    menu::heart(cr, cx, cy, 48, full ? palette::kError : palette::kLocked);
}

void starIcon(cairo_t* cr, double cx, double cy, bool full) {
    menu::star(cr, cx, cy, 28, full ? palette::kGold : palette::kPaper, !full);
}

void hintIcon(cairo_t* cr, double cx, double cy, bool full) {
    // The bulb's circle sits 6 px above the centre, and the base from cy + 12 to cy + 24 hangs
    // below it.
    cairo_arc(cr, cx, cy - 6, 18, 0, 2 * std::numbers::pi);
    setColour(cr, full ? palette::kGold : palette::kLocked);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 8, cy + 12, 16, 12);
    setColour(cr, palette::kInkSoft);
    cairo_fill(cr);
}

void heartsPicture(ResourceTree& tree) {
    Canvas canvas(kHelpWidth, kHelpHeight);
    cairo_t* cr = canvas.cr();
    paper(cr);
    for (int index = 0; index < 5; ++index) {
        // Five hearts at x 60, 110, ..., 260; the first three use the error colour, and the last
        // two use the locked colour.
        menu::heart(cr, 60 + index * 50, 80, 40, index < 3 ? palette::kError : palette::kLocked);
    }
    centredText(cr, Face::SansBold, 26, kHelpWidth / 2.0, 150, "+1  12:00");
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    menu::addPicture(tree, "help_hearts.png", canvas);
}

}  // namespace

void drawHelpPictures(ResourceTree& tree) {
    const std::vector<std::string> empty(5, ".....");
    board(tree, "help_clues.png", empty, {}, 0, 0);
    // The pointer sits at 2.6 cells across and 2.5 cells down, just right of the centre of the
    // filled cell in row 2, column 2.
    board(tree, "help_fill.png", {"..#..", ".....", "..#..", ".....", "....."}, {true}, kBoardX + 2.6 * kCell,
          kBoardY + 2.5 * kCell);
    // The pointer rests on the crossed cell at the right end of the first row.
    board(tree, "help_cross.png", {"xx#xx", ".....", ".....", ".....", "....."}, {true}, kBoardX + 4.5 * kCell,
          kBoardY + 0.5 * kCell);
    board(tree, "help_lines.png", {"xx#xx", "x###x", "#####", ".....", "....."}, {true, true, true}, 0, 0);
    board(tree, "help_hints.png", {"xx#xx", ".#...", "..#..", ".....", "....."}, {true}, 0, 0);
    board(tree, "help_done.png", kSolution, {true, true, true, true, true}, 0, 0);
    iconRow(tree, "help_lives.png", 3, 2, lifeIcon);
    iconRow(tree, "help_stars.png", 3, 2, starIcon);
    iconRow(tree, "help_hint_count.png", 3, 1, hintIcon);
    heartsPicture(tree);
}

}  // namespace bake
