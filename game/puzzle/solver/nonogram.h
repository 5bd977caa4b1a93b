// A picture-cross puzzle as the solver sees it: the clues of every row and
// column and the inert cells, with no engine types, so tools and tests can
// use it without a screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::solver {

// What is known of one cell. Inert cells are known empty from the start and
// split a line into separate stretches, exactly as the board builds its clues.
enum class Cell : uint8_t { Unknown, Filled, Empty, Inert };

// The runs of one line in order. A line without filled cells has the single
// clue 0, as the board shows it; no other clue holds a 0.
using Clue = std::vector<int>;
using Grid = std::vector<Cell>;

struct Nonogram {
    int width = 0;
    int height = 0;
    std::vector<Clue> rowClues;
    std::vector<Clue> columnClues;
    Grid start;  // Unknown everywhere except the inert cells

    Cell at(const Grid& grid, int row, int column) const {
        return grid[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)];
    }
};

// One clue of a line as the board keeps it: the cells its run covers. The
// single 0 clue of a line without filled cells covers the whole line.
struct ClueRun {
    int first = 0;
    int last = 0;
    int length = 0;
};

// The one clue builder, shared by the board and the solver: runs of filled
// cells (anything else ends a run), or the single 0 clue.
template <typename IS_FILLED>
std::vector<ClueRun> clueRuns(int length, IS_FILLED isFilled) {
    std::vector<ClueRun> runs;
    int runStart = -1;
    for (int i = 0; i <= length; ++i) {
        const bool filled = i < length && isFilled(i);
        if (filled && runStart < 0) {
            runStart = i;
        } else if (!filled && runStart >= 0) {
            runs.push_back({runStart, i - 1, i - runStart});
            runStart = -1;
        }
    }
    if (runs.empty())
        runs.push_back({0, length - 1, 0});
    return runs;
}

// The clue of one line of cells: its run lengths, {0} for none.
Clue clueOfLine(const std::vector<Cell>& line);

// True for the single 0 clue of a line without filled cells.
bool isEmptyClue(const Clue& clue);

// Cells the clue needs at least: its runs and one gap between each two.
int64_t clueSpan(const Clue& clue);

// The clues of a solved picture: runs of Filled, ended by anything else.
Nonogram nonogramFromSolution(int width, int height, const Grid& solution);

// Rows of '#', '.', '-' and '?' for Filled, Empty, Inert and Unknown.
std::string gridText(const Nonogram& puzzle, const Grid& grid);

bool isSolved(const Grid& grid);

}  // namespace game::solver
