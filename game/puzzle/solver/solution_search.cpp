// Depth-first search over the cells probing leaves open: guess a cell, probe
// again, and back out on a contradiction. Probing at every node costs more
// per node but cuts the tree to a few guesses on hard boards.
#include "game/puzzle/solver/solution_search.h"

#include <limits>
#include <utility>

#include "game/puzzle/solver/cell_probing.h"

namespace game::solver {

namespace {

class Search {
public:
    Search(const Nonogram& puzzle, int limit, int64_t nodeLimit)
        : puzzle_(puzzle), propagator_(puzzle), limit_(limit), nodeLimit_(nodeLimit) {}

    SearchResult run() {
        explore(puzzle_.start);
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
                if (puzzle_.at(grid, row, column) != Cell::Unknown)
                    continue;
                if (open++ == 0)
                    firstOpen = row * puzzle_.width + column;
            }
            if (open > 0 && open < bestOpen) {
                bestOpen = open;
                bestCell = firstOpen;
            }
        }
        return bestCell;
    }

    void explore(Grid grid) {
        if (++result_.nodes > nodeLimit_) {
            result_.gaveUp = true;
            return;
        }
        int probes = 0;
        int rounds = 0;
        if (probeToFixedPoint(propagator_, puzzle_, grid, probes, rounds) == ProbeOutcome::Contradiction)
            return;
        const int cell = branchCell(grid);
        if (cell < 0) {
            if (result_.solutions++ == 0)
                result_.firstSolution = grid;
            return;
        }
        for (const Cell guess : {Cell::Filled, Cell::Empty}) {
            if (finished())
                return;
            Grid next = grid;
            next[cell] = guess;
            explore(std::move(next));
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
