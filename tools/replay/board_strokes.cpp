// The drags that solve a board and the cells a fill gets wrong.
#include "tools/replay/board_strokes.h"

#include <algorithm>
#include <map>
#include <utility>

namespace replay {

namespace {

// The cells by (row, column), whatever order the caller keeps them in.
std::map<std::pair<int, int>, const BoardCell*> byPosition(const std::vector<BoardCell>& cells) {
    // The map orders cells row by row, then by column. If two cells share a position, the later
    // one in `cells` wins.
    std::map<std::pair<int, int>, const BoardCell*> ordered;
    for (const BoardCell& cell : cells) {
        ordered[{cell.row, cell.col}] = &cell;
    }
    return ordered;
}

struct Run {
    std::vector<const BoardCell*> cells;

    // A run is dragged if at least one of its cells is closed and none is locked. Three filled
    // cells, one open and two closed, give a drag; one locked cell among them gives none.
    bool worthADrag() const {
        const auto closed = [](const BoardCell* cell) { return cell->closed; };
        const auto locked = [](const BoardCell* cell) { return cell->locked; };
        return std::any_of(cells.begin(), cells.end(), closed) && std::none_of(cells.begin(), cells.end(), locked);
    }
};

}  // namespace

std::vector<Stroke> solutionStrokes(const std::vector<BoardCell>& cells) {
    std::vector<Stroke> strokes;
    Run run;
    // The drag goes from the first cell's centre to the last cell's centre; a run of one cell
    // gives a stroke whose ends are the same point.
    const auto endRun = [&] {
        if (!run.cells.empty() && run.worthADrag()) {
            strokes.push_back({run.cells.front()->centre, run.cells.back()->centre});
        }
        run.cells.clear();
    };
    const BoardCell* previous = nullptr;
    for (const auto& [position, cell] : byPosition(cells)) {
        // Cells adjoin only in the same row and the next column. With filled cells at (0,2), (0,3)
        // and (0,5), the cell at (0,5) starts a second run.
        const bool adjoins = previous != nullptr && previous->row == cell->row && previous->col + 1 == cell->col;
        // An empty cell or a break in adjacency closes the current run; an empty cell is never
        // added to one.
        if (!adjoins || !cell->filled) {
            endRun();
        }
        if (cell->filled) {
            run.cells.push_back(cell);
        }
        previous = cell;
    }
    // Flushes the last run, which no later cell could end.
    endRun();
    return strokes;
}

// Walks the cells row by row and stops once `count` centres are found; a count of 0 or less gives
// none.
std::vector<TAV::TS_POINT> wrongCells(const std::vector<BoardCell>& cells, int count) {
    std::vector<TAV::TS_POINT> centres;
    for (const auto& [position, cell] : byPosition(cells)) {
        if (static_cast<int>(centres.size()) >= count) {
            break;
        }
        if (!cell->filled && cell->closed && !cell->locked) {
            centres.push_back(cell->centre);
        }
    }
    return centres;
}

}  // namespace replay
