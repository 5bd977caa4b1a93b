// The one clue builder the board and the solver share: runs with the cells
// they cover, and the single 0 clue of a line without filled cells.
#include <gtest/gtest.h>

#include "game/puzzle/solver/nonogram.h"
#include "tests/game/puzzle/solver/solver_testing.h"

namespace game::testing {
namespace {

// Each expected run is listed as first cell, last cell and length.
struct ClueBuilderCase {
    const char* name;
    std::string line;
    std::vector<game::solver::ClueRun> runs;  // first, last, length
};

class ClueBuilderTest : public ::testing::TestWithParam<ClueBuilderCase> {};

// Both builders run over the same line, clueRuns with a predicate and clueOfLine on the grid, and
// their lengths must agree.
TEST_P(ClueBuilderTest, BuildsRunsWithTheirCells) {
    const ClueBuilderCase& example = GetParam();
    const Grid line = gridOf({example.line});
    // The predicate is true only for Filled cells, so Empty and Inert both end a run.
    const auto runs = game::solver::clueRuns(static_cast<int>(line.size()),
                                             [&line](int i) { return line[static_cast<size_t>(i)] == Cell::Filled; });
    ASSERT_EQ(runs.size(), example.runs.size());
    game::solver::Clue lengths;
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].first, example.runs[i].first) << i;
        EXPECT_EQ(runs[i].last, example.runs[i].last) << i;
        EXPECT_EQ(runs[i].length, example.runs[i].length) << i;
        lengths.push_back(example.runs[i].length);
    }
    EXPECT_EQ(game::solver::clueOfLine(line), lengths);
}

// "##.#-#" gives runs 0-1, 3-3 and 5-5, an inert '-' ending a run like '.'; a line with no filled
// cell gives one run of length 0 from its first cell to its last.
INSTANTIATE_TEST_SUITE_P(
    Lines, ClueBuilderTest,
    ::testing::Values(ClueBuilderCase{"RunsEndedByEmptyAndInert", "##.#-#", {{0, 1, 2}, {3, 3, 1}, {5, 5, 1}}},
                      ClueBuilderCase{"RunAtTheEnd", "..###", {{2, 4, 3}}},
                      ClueBuilderCase{"EmptyLineHasOneZeroOverTheLine", "....", {{0, 3, 0}}},
                      ClueBuilderCase{"InertLineHasOneZero", "---", {{0, 2, 0}}}),
    [](const ::testing::TestParamInfo<ClueBuilderCase>& testCase) { return std::string(testCase.param.name); });

TEST(ClueBuilderTest, SolverSeesTheZeroClueOfEmptyLines) {
    const game::solver::Nonogram puzzle = puzzleOf({"#.", ".."});
    // "#." and ".." give row clues {1} and {0}, and the columns read the same.
    EXPECT_EQ(puzzle.rowClues, (std::vector<game::solver::Clue>{{1}, {0}}));
    EXPECT_EQ(puzzle.columnClues, (std::vector<game::solver::Clue>{{1}, {0}}));
    EXPECT_TRUE(game::solver::isEmptyClue(puzzle.rowClues[1]));
    // The runs plus one gap between each: 3 + 1 + 1 = 5; a lone 0 spans nothing.
    EXPECT_EQ(game::solver::clueSpan({3, 1}), 5);
    EXPECT_EQ(game::solver::clueSpan({0}), 0);
}

}  // namespace
}  // namespace game::testing
