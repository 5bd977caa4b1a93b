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

using Clue = std::vector<int>;
using Grid = std::vector<Cell>;

struct Nonogram {
    int width = 0;
    int height = 0;
    std::vector<Clue> rowClues;
    std::vector<Clue> columnClues;
    Grid start;  // Unknown everywhere except the inert cells

    Cell at(const Grid& grid, int row, int column) const { return grid[static_cast<size_t>(row * width + column)]; }
};

// The clues of a solved picture: runs of Filled, ended by anything else.
Nonogram nonogramFromSolution(int width, int height, const Grid& solution);

// The clue of one line of cells (Filled runs in order; empty for none).
Clue clueOfLine(const std::vector<Cell>& line);

// Rows of '#', '.', '-' and '?' for Filled, Empty, Inert and Unknown.
std::string gridText(const Nonogram& puzzle, const Grid& grid);

bool isSolved(const Grid& grid);

}  // namespace game::solver
