// Our staircase: a 19 x 19 board of "3,1" and "1" lines (a few cells inert)
// whose one solution line solving and probing cannot reach, so only the
// search settles it: the proof must find exactly the drawn picture.
#include <gtest/gtest.h>

#include "game/puzzle/imports/loaded_puzzle.h"
#include "game/puzzle/solver/difficulty_grade.h"
#include "game/puzzle/solver/solution_search.h"

namespace {

using game::solver::Clue;

TEST(StaircaseTest, OnlySearchFindsItsOneSolution) {
    puzzles::LoadedPuzzle loaded;
    std::string error;
    ASSERT_TRUE(puzzles::loadPuzzleFile(PC_TEST_PUZZLES "/staircase_19x19.txt", loaded, error)) << error;
    ASSERT_EQ(loaded.puzzle.width, 19);
    ASSERT_EQ(loaded.puzzle.height, 19);
    for (const auto* lines : {&loaded.puzzle.rowClues, &loaded.puzzle.columnClues}) {
        for (const Clue& clue : *lines)
            EXPECT_TRUE(clue == Clue{1} || clue == (Clue{3, 1}));
    }
    EXPECT_TRUE(game::solver::deduce(loaded.puzzle).grade.needsSearch);
    const game::solver::SearchResult search = game::solver::countSolutions(loaded.puzzle);
    EXPECT_FALSE(search.gaveUp);
    EXPECT_EQ(search.solutions, 1);
    EXPECT_GT(search.nodes, 0);
    EXPECT_EQ(search.firstSolution, *loaded.drawing);
}

}  // namespace
