// The complete search counts solutions up to two, and the grade tells line
// solving from probing and guessing, on small boards written as pictures.
#include "game/puzzle/solver/solution_search.h"

#include <gtest/gtest.h>

#include "game/puzzle/solver/difficulty_grade.h"
#include "tests/game/puzzle/solver/solver_testing.h"

namespace game::testing {
namespace {

using game::solver::Nonogram;

// solutions is the count expected, which stops at 2; lineSolvable says whether deduction alone
// reaches the picture.
struct BoardCase {
    const char* name;
    std::vector<std::string> picture;
    int solutions;
    bool lineSolvable;
};

class SolutionSearchTest : public ::testing::TestWithParam<BoardCase> {};

// The first solution is compared only when it is unique, and the deduced grid only when line
// solving finishes it.
TEST_P(SolutionSearchTest, CountsSolutionsAndGrades) {
    const BoardCase& board = GetParam();
    const Nonogram puzzle = puzzleOf(board.picture);
    const game::solver::SearchResult search = game::solver::countSolutions(puzzle);
    EXPECT_FALSE(search.gaveUp);
    EXPECT_EQ(search.solutions, board.solutions);
    if (board.solutions == 1) {
        EXPECT_EQ(search.firstSolution, gridOf(board.picture));
    }
    const game::solver::Deduction deduction = game::solver::deduce(puzzle);
    EXPECT_TRUE(deduction.grade.consistent);
    EXPECT_EQ(deduction.grade.lineSolvable, board.lineSolvable);
    if (board.lineSolvable) {
        EXPECT_EQ(deduction.grid, gridOf(board.picture));
    }
}

// The 3 x 3 diagonal has six solutions, one filled cell per row and column, yet counts 2 because
// counting stops there; inert cells leave the 2 x 2 diagonal a single placement.
INSTANTIATE_TEST_SUITE_P(Boards, SolutionSearchTest,
                         ::testing::Values(BoardCase{"Heart", {".#.#.", "#####", "#####", ".###.", "..#.."}, 1, true},
                                           BoardCase{"EmptyBoard", {"...", "...", "..."}, 1, true},
                                           BoardCase{"EmptyLinesBesideFullOnes", {"###", "...", "###"}, 1, true},
                                           BoardCase{"Diagonal", {"#.", ".#"}, 2, false},
                                           BoardCase{"InertCellsMakeTheDiagonalUnique", {"#-", "-#"}, 1, true},
                                           BoardCase{"InertRowOnly", {"---", "#.#"}, 1, true},
                                           BoardCase{"ManySolutionsStopAtTwo", {"#..", ".#.", "..#"}, 2, false}),
                         [](const ::testing::TestParamInfo<BoardCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

// Unique, but line solving stalls: one probe settles it, and the grade counts it.
TEST(SolutionSearchTest, BoardThatNeedsAProbeIsUniqueAndGradedHarder) {
    // Its lines stall line solving, yet one probe settles the board without search.
    const std::vector<std::string> picture{".#.##.", "#...##", "#...##", ".#.###", "..#.##", "##.###"};
    const Nonogram puzzle = puzzleOf(picture);
    EXPECT_EQ(game::solver::countSolutions(puzzle).solutions, 1);
    const game::solver::Deduction deduction = game::solver::deduce(puzzle);
    EXPECT_FALSE(deduction.grade.lineSolvable);
    EXPECT_FALSE(deduction.grade.needsSearch);
    EXPECT_GE(deduction.grade.probes, 1);
    EXPECT_EQ(deduction.grid, gridOf(picture));
    const Nonogram heart = puzzleOf({".#.#.", "#####", "#####", ".###.", "..#.."});
    // The probe raises the score above that of the line-solvable heart.
    EXPECT_GT(deduction.grade.score, game::solver::deduce(heart).grade.score);
}

TEST(SolutionSearchTest, ContradictoryCluesHaveNoSolution) {
    // "##" over ".." gives row clues {2} and {0}; cutting the column clues to {1} and {} allows
    // one filled cell against the rows' two, so nothing fits.
    Nonogram puzzle = puzzleOf({"##", ".."});
    puzzle.columnClues = {{1}, {}};
    EXPECT_EQ(game::solver::countSolutions(puzzle).solutions, 0);
    EXPECT_FALSE(game::solver::deduce(puzzle).grade.consistent);
}

TEST(SolutionSearchTest, UndecidedCellsStayUnknownInTheDeduction) {
    const Nonogram puzzle = puzzleOf({"#..", ".#.", "...", "..."});
    const game::solver::Deduction deduction = game::solver::deduce(puzzle);
    // Clues {1}, {1}, {0}, {0} across and {1}, {1}, {0} down empty column 2 and rows 2 and 3, but
    // the top-left 2 x 2 can be either diagonal, so it stays '?'.
    EXPECT_EQ(game::solver::gridText(puzzle, deduction.grid), "??.\n??.\n...\n...\n");
}

// A side x side board with "1" on every line: side! solutions, none of
// them reachable by line solving or probing alone.
Nonogram singleCells(int side) {
    Nonogram puzzle;
    puzzle.width = puzzle.height = side;
    puzzle.rowClues.assign(static_cast<size_t>(side), {1});
    puzzle.columnClues.assign(static_cast<size_t>(side), {1});
    // Every cell starts unknown, so only the clues constrain the board.
    puzzle.start.assign(static_cast<size_t>(side * side), Cell::Unknown);
    return puzzle;
}

TEST(SolutionSearchTest, StepLimitGivesUpInsteadOfRunningOn) {
    const game::solver::SearchResult search =
        game::solver::countSolutions(puzzleOf({"#..", ".#.", "..#"}), 2, {1, 60.0});
    EXPECT_TRUE(search.gaveUp);
    EXPECT_LE(search.steps, 2);
}

TEST(SolutionSearchTest, TimeLimitGivesUpInsteadOfRunningOn) {
    const game::solver::SearchResult search =
        game::solver::countSolutions(singleCells(60), 2, {game::solver::kDefaultStepLimit, 0.0});
    EXPECT_TRUE(search.gaveUp);
}

TEST(SolutionSearchTest, ManySolutionsOnTheLargestBoardAreFoundAtOnce) {
    // The board has 200! solutions, but counting stops at 2 well within 20,000 steps.
    const game::solver::SearchResult search = game::solver::countSolutions(singleCells(200), 2, {20'000, 60.0});
    EXPECT_FALSE(search.gaveUp);
    EXPECT_EQ(search.solutions, 2);
}

TEST(SolutionSearchTest, GradeThatRunsOutOfBudgetSaysSo) {
    // Out of budget, the grade is unsettled but not marked inconsistent.
    const game::solver::Deduction deduction = game::solver::deduce(singleCells(60), {1, 60.0});
    EXPECT_FALSE(deduction.grade.settled);
    EXPECT_TRUE(deduction.grade.consistent);
}

}  // namespace
}  // namespace game::testing
