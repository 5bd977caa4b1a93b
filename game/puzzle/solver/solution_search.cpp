// Depth-first search over the cells line solving leaves open: guess a cell,
// line-solve again, and back out on a contradiction.
#include "game/puzzle/solver/solution_search.h"

#include <limits>

#include "game/puzzle/solver/line_propagation.h"

namespace game::solver {

namespace {

class Search {
public:
    Search(const Nonogram& puzzle, int limit, int64_t nodeLimit)
        : puzzle_(puzzle), propagator_(puzzle), limit_(limit), nodeLimit_(nodeLimit) {}

    SearchResult run() {
        Grid grid = puzzle_.start;
        int rounds = 0;
        if (propagator_.propagate(grid, rounds)) explore(grid);
        return result_;
    }

private:
    bool finished() const { return result_.solutions >= limit_ || result_.gaveUp; }

    // An open cell in the row with the fewest open cells: guesses there
    // settle their row soonest.
    int branchCell(const Grid& grid) const {
        int bestCell = -1;
        int bestOpen = std::numeric_limits<int>::max();
        for (int row = 0; row < puzzle_.height; ++row) {
            int open = 0;
            int firstOpen = -1;
            for (int column = 0; column < puzzle_.width; ++column) {
                if (puzzle_.at(grid, row, column) != Cell::Unknown) continue;
                if (open++ == 0) firstOpen = row * puzzle_.width + column;
            }
            if (open > 0 && open < bestOpen) {
                bestOpen = open;
                bestCell = firstOpen;
            }
        }
        return bestCell;
    }

    void explore(const Grid& grid) {
        if (++result_.nodes > nodeLimit_) {
            result_.gaveUp = true;
            return;
        }
        const int cell = branchCell(grid);
        if (cell < 0) {
            if (result_.solutions++ == 0) result_.firstSolution = grid;
            return;
        }
        for (const Cell guess : {Cell::Filled, Cell::Empty}) {
            if (finished()) return;
            Grid next = grid;
            next[cell] = guess;
            if (propagator_.propagateFrom(next, cell / puzzle_.width, cell % puzzle_.width)) explore(next);
        }
    }

    const Nonogram& puzzle_;
    LinePropagator propagator_;
    int limit_;
    int64_t nodeLimit_;
    SearchResult result_;
};

}  // namespace

SearchResult countSolutions(const Nonogram& puzzle, int limit, int64_t nodeLimit) {
    return Search(puzzle, limit, nodeLimit).run();
}

}  // namespace game::solver
