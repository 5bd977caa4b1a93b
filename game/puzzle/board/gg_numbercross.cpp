// The clue model: building clues from the solution and the rules that judge
// a clue complete once the player's openings show it.
#include "game/puzzle/board/gg_numbercross.h"

#include <algorithm>

#include "game/puzzle/board/gg_element.h"
#include "game/puzzle/solver/nonogram.h"

namespace game {

// One row or column of the board seen as a sequence of cells.
struct GG_NUMBERCROSS::Line {
    // Judges which row and column clues the player has completed. Build keeps a pointer to the
    // row-major cell list and turns each row and column, walked through Line views, into clues
    // stored in run order, so that list must stay alive until Clear or the next Build. UpdateClues
    // re-judges one row and one column with UpdateLine. A clue is marked done by whole-line
    // completion, by being the unique longest, by having a done neighbour, or by forced placement,
    // and the pass repeats while any new clue is marked.
    const GG_CELL_LIST* cells = nullptr;
    int start = 0;
    int step = 1;
    int length = 0;

    // Maps a position along the line to the list: with cols 5, ColumnLine(2).at(3) reads index 2 +
    // 3 * 5 = 17.
    const GG_ELEMENT& at(int index) const { return *(*cells)[static_cast<size_t>(start + index * step)]; }
};

namespace {

// A row clue spans columns and a column clue spans rows, so the clue's extent along its line is
// read from the other axis.
int firstOf(const GG_CLUE& clue, bool isRow) {
    return isRow ? clue.colFirst : clue.rowFirst;
}
int lastOf(const GG_CLUE& clue, bool isRow) {
    return isRow ? clue.colLast : clue.rowLast;
}

// A line with filled cells is solved once they are all open; a stretch
// without filled cells only when every cell of it is open.
template <typename LINE>
bool segmentSolved(const LINE& line, int first, int last) {
    bool anyFilled = false;
    bool allResolved = true;
    for (int i = first; i <= last; ++i) {
        const GG_ELEMENT& cell = line.at(i);
        if (cell.IsFilled() && !cell.Resolved()) {
            return false;
        }
        anyFilled = anyFilled || cell.IsFilled();
        allResolved = allResolved && cell.Resolved();
    }
    // An empty range (first > last) leaves allResolved true and counts as solved.
    return anyFilled || allResolved;
}

// The longest run that could still be placed in the unopened stretches,
// keeping one gap cell next to every open filled cell.
template <typename LINE>
int longestOpenStretch(const LINE& line, int first, int last) {
    int run = 0;
    int best = 0;
    for (int i = first; i <= last; ++i) {
        const GG_ELEMENT& cell = line.at(i);
        if (!cell.Resolved()) {
            ++run;
        } else if (cell.IsFilled()) {
            // An open filled cell drops one cell from the run before it and restarts the run at
            // -1, reserving a gap on each side. For example, unopened ×3, open filled, unopened ×2
            // gives best 2, then run 1, so the result is 2.
            best = std::max(best, run - 1);
            run = -1;
        } else {
            best = std::max(best, run);
            run = 0;
        }
    }
    return std::max(best, run);
}

// True when no run of the clue's length fits beyond both gaps around it.
template <typename LINE>
bool forcedOnLine(const LINE& line, int first, int last, int length) {
    const int rightFirst = last + 2;
    // Returns true as soon as the right side lacks room, before the left is looked at; false needs
    // a fitting run on both sides.
    if (rightFirst > line.length - 1 || longestOpenStretch(line, rightFirst, line.length - 1) < length) {
        return true;
    }
    const int leftLast = first - 2;
    // A clue starting at index 0 or 1 has no left side and counts as forced.
    if (leftLast < 0) {
        return true;
    }
    return longestOpenStretch(line, 0, leftLast) < length;
}

const GG_CLUE* uniqueLongest(const GG_CLUE_LINE& clues) {
    const GG_CLUE* longest = nullptr;
    bool tied = false;
    for (const auto& clue : clues) {
        if (longest == nullptr || clue->length > longest->length) {
            longest = clue.get();
            tied = false;
        } else if (clue->length == longest->length) {
            tied = true;
        }
    }
    // Lengths 3, 5, 5 tie and give nullptr; 5, 3 give the 5; an empty list gives nullptr.
    return tied ? nullptr : longest;
}

// Sets done and strikePending; true when the clue was not done before.
bool markDone(GG_CLUE& clue) {
    if (clue.done != 0) {
        return false;
    }
    clue.done = 1;
    clue.strikePending = 1;
    return true;
}

template <typename LINE>
GG_CLUE_LINE buildLine(const LINE& line, bool isRow, int lineIndex) {
    auto makeClue = [&](int first, int last, int length) {
        auto clue = std::make_unique<GG_CLUE>();
        // Both ends start on the line index (fixed axis) or on first (varying axis); the varying
        // end is then moved to last.
        clue->rowFirst = clue->rowLast = isRow ? lineIndex : first;
        clue->colFirst = clue->colLast = isRow ? first : lineIndex;
        (isRow ? clue->colLast : clue->rowLast) = last;
        clue->length = length;
        return clue;
    };
    GG_CLUE_LINE clues;
    for (const solver::ClueRun& run : solver::clueRuns(line.length, [&line](int i) { return line.at(i).IsFilled(); })) {
        // UpdateLine treats adjacent entries as neighbouring clues, so runs are kept in the order
        // clueRuns yields them.
        clues.push_back(makeClue(run.first, run.last, run.length));
    }
    return clues;
}

}  // namespace

GG_NUMBERCROSS::Line GG_NUMBERCROSS::RowLine(int row) const {
    return Line{cells, row * cols, 1, cols};
}

GG_NUMBERCROSS::Line GG_NUMBERCROSS::ColumnLine(int col) const {
    return Line{cells, col, cols, rows};
}

void GG_NUMBERCROSS::Build(const GG_CELL_LIST& cellList, int columns, int rowCount) {
    // Clearing first makes a rebuild replace the old clues instead of appending to them.
    Clear();
    cells = &cellList;
    cols = columns;
    rows = rowCount;
    for (int row = 0; row < rows; ++row) {
        rowClues.push_back(buildLine(RowLine(row), true, row));
    }
    for (int col = 0; col < cols; ++col) {
        colClues.push_back(buildLine(ColumnLine(col), false, col));
    }
}

void GG_NUMBERCROSS::Clear() {
    rowClues.clear();
    colClues.clear();
    cols = rows = 0;
    cells = nullptr;
}

bool GG_NUMBERCROSS::ForcedPlacement(const GG_CLUE& clue, bool isRow) const {
    // The line comes from the clue's fixed coordinate: rowFirst for a row clue, colFirst for a
    // column clue.
    const Line line = isRow ? RowLine(clue.rowFirst) : ColumnLine(clue.colFirst);
    return forcedOnLine(line, firstOf(clue, isRow), lastOf(clue, isRow), clue.length);
}

bool GG_NUMBERCROSS::UpdateLine(GG_CLUE_LINE& clues, const Line& line, bool isRow) {
    bool marked = false;
    // Once every filled cell of the line is open (or, with none, every cell), all its clues are
    // done at once.
    if (segmentSolved(line, 0, line.length - 1)) {
        for (auto& clue : clues) {
            // markDone sits left of || so it runs for every clue even after marked is already
            // true.
            marked = markDone(*clue) || marked;
        }
        return marked;
    }
    // Worked out once from all clues of the line, done or not.
    const GG_CLUE* longest = uniqueLongest(clues);
    const size_t count = clues.size();
    for (size_t j = 0; j < count; ++j) {
        GG_CLUE& clue = *clues[j];
        if (clue.done != 0 || !segmentSolved(line, firstOf(clue, isRow), lastOf(clue, isRow))) {
            continue;
        }
        const GG_CLUE* previous = j > 0 ? clues[j - 1].get() : nullptr;
        const GG_CLUE* next = j + 1 < count ? clues[j + 1].get() : nullptr;
        const bool neighbourDone = (previous != nullptr && previous->done != 0) || (next != nullptr && next->done != 0);
        // The forced test is tried only for the first or last clue or one with a shorter
        // neighbour; between two neighbours at least as long it is skipped.
        const bool forcedApplies =
            previous == nullptr || next == nullptr || previous->length < clue.length || next->length < clue.length;
        if (&clue == longest || neighbourDone ||
            (forcedApplies && forcedOnLine(line, firstOf(clue, isRow), lastOf(clue, isRow), clue.length))) {
            marked = markDone(clue) || marked;
        }
    }
    return marked;
}

void GG_NUMBERCROSS::UpdateClues(int row, int col) {
    // A cell outside the board, or a model not built or already cleared, changes nothing.
    if (cells == nullptr || row < 0 || row >= rows || col < 0 || col >= cols) {
        return;
    }
    bool marked = true;
    // A newly done clue lets its neighbours pass the neighbourDone test next time, so the lines
    // are re-judged until a pass marks nothing; each true pass sets at least one done flag, so the
    // loop ends.
    while (marked) {
        marked = UpdateLine(rowClues[static_cast<size_t>(row)], RowLine(row), true);
        // The column update stays left of || so it runs even when the row marked something.
        marked = UpdateLine(colClues[static_cast<size_t>(col)], ColumnLine(col), false) || marked;
    }
}

}  // namespace game
