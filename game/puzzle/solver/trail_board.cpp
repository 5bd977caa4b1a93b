// Propagation over a queue of lines: each solved line queues the crossing
// lines of the cells it fixed, until the board stops changing.
#include "game/puzzle/solver/trail_board.h"

#include <algorithm>

namespace game::solver {

// The line cache gets one slot per cell of the longer side, and the queue one slot per line: rows
// 0..height-1, then columns. Each line is queued at most once, so the ring never holds more than
// it has slots.
TrailBoard::TrailBoard(const Nonogram& puzzle, SolverBudget& budget)
    : puzzle_(puzzle),
      budget_(budget),
      cache_(static_cast<size_t>(std::max(puzzle.width, puzzle.height))),
      grid_(puzzle.start),
      queue_(static_cast<size_t>(puzzle.height) + static_cast<size_t>(puzzle.width)),
      inQueue_(queue_.size(), 0) {
    unknown_ = static_cast<size_t>(std::count(grid_.begin(), grid_.end(), Cell::Unknown));
}

void TrailBoard::assign(size_t index, Cell value) {
    grid_[index] = value;
    trail_.push_back(index);
    --unknown_;
    const size_t width = static_cast<size_t>(puzzle_.width);
    queueLine(index / width);
    queueLine(static_cast<size_t>(puzzle_.height) + index % width);
}

// The trail is emptied here, so a later undoTo can never go back past this grid.
void TrailBoard::reset(const Grid& grid) {
    grid_ = grid;
    trail_.clear();
    unknown_ = static_cast<size_t>(std::count(grid_.begin(), grid_.end(), Cell::Unknown));
}

void TrailBoard::queueAll() {
    for (size_t line = 0; line < queue_.size(); ++line)
        queueLine(line);
}

// A line already waiting is skipped, and so is the line being solved now. New entries go to (head
// + queued) modulo the ring size.
void TrailBoard::queueLine(size_t line) {
    if (inQueue_[line] || line == solving_)
        return;
    inQueue_[line] = 1;
    queue_[(queueHead_ + queued_) % queue_.size()] = line;
    ++queued_;
}

// The flag is cleared before solving, so crossing lines can queue this line again. On a failure
// the rest of the queue is drained and its flags cleared, so the next propagate starts empty.
// Cells already set stay on the trail for the caller to undo.
bool TrailBoard::propagate() {
    while (queued_ > 0) {
        const size_t line = queue_[queueHead_];
        queueHead_ = (queueHead_ + 1) % queue_.size();
        --queued_;
        inQueue_[line] = 0;
        if (!budget_.stillHasTime() || !solveLine(line)) {
            while (queued_ > 0) {
                inQueue_[queue_[queueHead_]] = 0;
                queueHead_ = (queueHead_ + 1) % queue_.size();
                --queued_;
            }
            return false;
        }
    }
    return true;
}

bool TrailBoard::solveLine(size_t line) {
    const size_t width = static_cast<size_t>(puzzle_.width);
    const size_t height = static_cast<size_t>(puzzle_.height);
    const bool isRow = line < height;
    const size_t length = isRow ? width : height;
    const size_t first = isRow ? line * width : line - height;
    const size_t step = isRow ? 1 : width;
    line_.resize(length);
    for (size_t i = 0; i < length; ++i)
        line_[i] = grid_[first + i * step];
    const Clue& clue = isRow ? puzzle_.rowClues[line] : puzzle_.columnClues[line - height];
    if (!cache_.solve(static_cast<int>(line), clue, line_))
        return false;
    // A solved line is at rest: only the crossing lines need another look.
    solving_ = line;
    for (size_t i = 0; i < length; ++i) {
        if (grid_[first + i * step] != line_[i])
            assign(first + i * step, line_[i]);
    }
    solving_ = kNoLine;
    return true;
}

// Each trail entry after mark was one assign from Unknown, so the count grows back by exactly that
// many. mark must not exceed the trail's size.
void TrailBoard::undoTo(size_t mark) {
    unknown_ += trail_.size() - mark;
    for (size_t i = mark; i < trail_.size(); ++i)
        grid_[trail_[i]] = Cell::Unknown;
    trail_.resize(mark);
}

}  // namespace game::solver
