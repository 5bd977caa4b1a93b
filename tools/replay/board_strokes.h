// Turning the board of the level being played into the moves a player makes:
// one drag along every filled run of a row that still has a closed cell, and
// the closed empty cells a fill would get wrong. Pure functions over a copy of
// the cells, so the replay's board commands are tested without a game.
#pragma once

#include <vector>

#include "engine/runtime/ts_point.h"

namespace replay {

struct BoardCell {
    int row = 0;
    int col = 0;
    bool filled = false;  // the solution
    bool closed = true;   // not opened yet
    bool locked = false;  // a tutorial step keeps it shut
    TAV::TS_POINT centre;
};

struct Stroke {
    TAV::TS_POINT from;
    TAV::TS_POINT to;
};

// Row by row, left to right: a drag from the first to the last cell of every
// run of filled cells that still has a closed cell and no locked one.
std::vector<Stroke> solutionStrokes(const std::vector<BoardCell>& cells);

// The centres of up to `count` closed, unlocked empty cells, row by row.
std::vector<TAV::TS_POINT> wrongCells(const std::vector<BoardCell>& cells, int count);

}  // namespace replay
