// Clues from a solved picture, and the text form of a grid.
#include "game/puzzle/solver/nonogram.h"

#include <algorithm>

namespace game::solver {

// The clue is the length of each run that clueRuns finds among the Filled cells. Empty and Inert
// cells both act as gaps.
Clue clueOfLine(const std::vector<Cell>& line) {
    Clue clue;
    for (const ClueRun& run : clueRuns(static_cast<int>(line.size()),
                                       [&line](int i) { return line[static_cast<size_t>(i)] == Cell::Filled; }))
        clue.push_back(run.length);
    return clue;
}

// A single 0 is how a line with no runs is written.
bool isEmptyClue(const Clue& clue) {
    return clue.size() == 1 && clue.front() == 0;
}

// The span is the sum of the runs plus one gap between each pair of runs. For example, {3, 1, 2}
// gives 2 + 6 = 8. It is summed in int64_t.
int64_t clueSpan(const Clue& clue) {
    if (isEmptyClue(clue))
        return 0;
    int64_t span = static_cast<int64_t>(clue.size()) - 1;
    for (const int run : clue)
        span += run;
    return span;
}

Nonogram nonogramFromSolution(int width, int height, const Grid& solution) {
    Nonogram puzzle;
    puzzle.width = width;
    puzzle.height = height;
    // Only the Inert cells of the solution are shown at the start; every other cell begins
    // Unknown.
    puzzle.start.resize(solution.size(), Cell::Unknown);
    for (size_t index = 0; index < solution.size(); ++index) {
        if (solution[index] == Cell::Inert)
            puzzle.start[index] = Cell::Inert;
    }
    for (int row = 0; row < height; ++row) {
        std::vector<Cell> line;
        for (int column = 0; column < width; ++column)
            line.push_back(puzzle.at(solution, row, column));
        puzzle.rowClues.push_back(clueOfLine(line));
    }
    for (int column = 0; column < width; ++column) {
        std::vector<Cell> line;
        for (int row = 0; row < height; ++row)
            line.push_back(puzzle.at(solution, row, column));
        puzzle.columnClues.push_back(clueOfLine(line));
    }
    return puzzle;
}

// Each row becomes one text line ending in a newline, with #, ., - and ? standing for Filled,
// Empty, Inert and Unknown.
std::string gridText(const Nonogram& puzzle, const Grid& grid) {
    std::string text;
    for (int row = 0; row < puzzle.height; ++row) {
        for (int column = 0; column < puzzle.width; ++column) {
            switch (puzzle.at(grid, row, column)) {
                case Cell::Filled:
                    text += '#';
                    break;
                case Cell::Empty:
                    text += '.';
                    break;
                case Cell::Inert:
                    text += '-';
                    break;
                case Cell::Unknown:
                    text += '?';
                    break;
            }
        }
        text += '\n';
    }
    return text;
}

// Solved here only means no cell is Unknown; the clues are not checked.
bool isSolved(const Grid& grid) {
    return std::none_of(grid.begin(), grid.end(), [](Cell cell) { return cell == Cell::Unknown; });
}

}  // namespace game::solver
