// The line solver fixes exactly the cells every placement agrees on, treats
// inert cells as gaps and reports lines no placement fits.
#include "game/puzzle/solver/line_solver.h"

#include <gtest/gtest.h>

#include "tests/game/puzzle/solver/solver_testing.h"

namespace game::testing {
namespace {

struct LineCase {
    const char* name;
    game::solver::Clue clue;
    std::string before;
    std::string after;  // empty: no placement fits
};

class LineSolverTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineSolverTest, FixesTheCellsAllPlacementsShare) {
    const LineCase& line = GetParam();
    Grid cells = gridOf({line.before});
    game::solver::LineSolver solver;
    const bool fits = solver.solve(line.clue, cells);
    ASSERT_EQ(fits, !line.after.empty());
    if (fits) {
        EXPECT_EQ(cells, gridOf({line.after}));
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineSolverTest,
                         ::testing::Values(LineCase{"OverlapOfALongRun", {3}, "?????", "??#??"},
                                           LineCase{"RunsThatFillTheLine", {3, 1}, "?????", "###.#"},
                                           LineCase{"ZeroClueEmptiesTheLine", {0}, "????", "...."},
                                           LineCase{"KnownFilledCellAnchorsARun", {1}, "#???", "#..."},
                                           LineCase{"InertCellSplitsTheLine", {1, 1}, "?-?", "#-#"},
                                           LineCase{"RunCannotCrossAnInertCell", {2}, "?-??", ".-##"},
                                           LineCase{"KnownCellsThatAlreadyFit", {2}, ".##.", ".##."},
                                           LineCase{"NothingToDeduce", {1}, "???", "???"},
                                           LineCase{"RunLongerThanTheRoom", {3}, "?.?", ""},
                                           LineCase{"FilledCellWithZeroClue", {0}, "?#?", ""},
                                           LineCase{"TooManyFilledCells", {1}, "#.#", ""},
                                           LineCase{"RunTooLongBesideInert", {2}, "?-?", ""}),
                         [](const ::testing::TestParamInfo<LineCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

// The largest line a board may have, with the most runs it can hold: the
// tables hold (cells + 1) x (runs + 1) entries and every cell is fixed.
TEST(LineSolverLimitTest, LongestLineWithTheMostRuns) {
    constexpr int kCells = 199;
    const game::solver::Clue clue(100, 1);
    Grid cells(kCells, Cell::Unknown);
    game::solver::LineSolver solver;
    ASSERT_TRUE(solver.solve(clue, cells));
    for (int i = 0; i < kCells; ++i)
        EXPECT_EQ(cells[static_cast<size_t>(i)], i % 2 == 0 ? Cell::Filled : Cell::Empty) << i;
}

}  // namespace
}  // namespace game::testing
