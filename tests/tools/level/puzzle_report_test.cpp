// The facts the level tool prints with info --json, field by field, on small
// known boards: one unique, one with two solutions, one with an empty line,
// one with no solution, our staircase that needs search, and one the budget
// cannot settle.
#include "game/puzzle/imports/puzzle_report.h"

#include <gtest/gtest.h>

#include "game/puzzle/imports/corpus_import.h"
#include "game/puzzle/imports/loaded_puzzle.h"

namespace {

// EXPECT rather than ASSERT is used because ASSERT cannot return a value from this function. A bad
// text fails the test but still returns a puzzle. The drawing is left empty.
puzzles::LoadedPuzzle loadedNin(const std::string& text) {
    puzzles::ImportedPuzzle imported;
    std::string error;
    EXPECT_TRUE(puzzles::parseNinClues(text, "in.nin", imported, error)) << error;
    puzzles::LoadedPuzzle loaded;
    loaded.puzzle = imported.puzzle;
    return loaded;
}

// The value of one field: the text between "name": and the next field.
std::string field(const std::string& json, const std::string& name) {
    // The key keeps its quotes and colon, so "rows" cannot match inside "row_clues".
    const std::string key = "\"" + name + "\":";
    const size_t start = json.find(key);
    if (start == std::string::npos)
        return "(missing)";
    int depth = 0;
    size_t end = start + key.size();
    for (; end < json.size(); ++end) {
        const char symbol = json[end];
        // Bracket depth keeps commas inside arrays from ending the value. For "[[1,1],[0]]", only
        // the comma after the final ']' ends it.
        depth += symbol == '[' ? 1 : symbol == ']' ? -1 : 0;
        if (depth == 0 && (symbol == ',' || symbol == '}'))
            break;
    }
    // The raw text is returned, so string values keep their quotes, for example "\"in.nin\"".
    return json.substr(start + key.size(), end - start - key.size());
}

// Each expected field is written as raw JSON text, exactly as `field` would return it.
struct JsonCase {
    const char* name;
    std::string nin;
    std::string rowClues;
    std::string columnClues;
    std::string solutions;
    std::string lineSolvable;
};

class InfoJsonTest : public ::testing::TestWithParam<JsonCase> {};

TEST_P(InfoJsonTest, GivesEveryField) {
    const JsonCase& example = GetParam();
    const puzzles::LoadedPuzzle loaded = loadedNin(example.nin);
    // `{}` is the default budget, enough for these small boards.
    const std::string json = puzzles::infoJson("in.nin", loaded, puzzles::examine(loaded.puzzle, {}));
    EXPECT_EQ(field(json, "file"), "\"in.nin\"");
    EXPECT_EQ(field(json, "cols"), std::to_string(loaded.puzzle.width));
    EXPECT_EQ(field(json, "rows"), std::to_string(loaded.puzzle.height));
    EXPECT_EQ(field(json, "row_clues"), example.rowClues);
    EXPECT_EQ(field(json, "col_clues"), example.columnClues);
    // A puzzle with no drawing must leave out "filled" entirely.
    EXPECT_EQ(field(json, "filled"), "(missing)");
    EXPECT_EQ(field(json, "solutions"), example.solutions);
    EXPECT_EQ(field(json, "line_solvable"), example.lineSolvable);
    EXPECT_NE(field(json, "difficulty"), "(missing)");
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
}

INSTANTIATE_TEST_SUITE_P(
    Boards, InfoJsonTest,
    ::testing::Values(JsonCase{"Unique", "2 2\n2\n1\n2\n1\n", "[[2],[1]]", "[[2],[1]]", "1", "true"},
                      JsonCase{"TwoSolutions", "2 2\n1\n1\n1\n1\n", "[[1],[1]]", "[[1],[1]]", "\"many\"", "false"},
                      JsonCase{"EmptyLineHasTheClueZero", "3 2\n1 1\n0\n1\n0\n1\n", "[[1,1],[0]]", "[[1],[0],[1]]", "1",
                               "true"},
                      JsonCase{"NoSolution", "2 2\n2\n2\n1\n0\n", "[[2],[2]]", "[[1],[0]]", "0", "false"}),
    [](const ::testing::TestParamInfo<JsonCase>& testCase) { return std::string(testCase.param.name); });

TEST(InfoJsonTest, FilledCountsTheDrawnCellsAndNamesAreEscaped) {
    puzzles::LoadedPuzzle loaded = loadedNin("2 1\n1\n1\n0\n");
    loaded.drawing = game::solver::Grid{game::solver::Cell::Filled, game::solver::Cell::Empty};
    const std::string json = puzzles::infoJson("a\"b\\c\n.nin", loaded, puzzles::examine(loaded.puzzle, {}));
    EXPECT_EQ(field(json, "filled"), "1");
    EXPECT_EQ(field(json, "file"), "\"a\\\"b\\\\c\\u000a.nin\"");
}

// The staircase needs search: unique, not line-solvable, graded with the
// weight of guessing.
TEST(InfoJsonTest, PuzzleThatNeedsSearch) {
    puzzles::LoadedPuzzle loaded;
    std::string error;
    // The build supplies PC_TEST_PUZZLES as the folder of test puzzles.
    ASSERT_TRUE(puzzles::loadPuzzleFile(PC_TEST_PUZZLES "/staircase_19x19.txt", loaded, error)) << error;
    const std::string json = puzzles::infoJson("staircase", loaded, puzzles::examine(loaded.puzzle, {}));
    EXPECT_EQ(field(json, "solutions"), "1");
    EXPECT_EQ(field(json, "line_solvable"), "false");
    EXPECT_EQ(field(json, "filled"), "37");
    EXPECT_GE(std::stoi(field(json, "difficulty")), game::solver::kSearchWeight);
}

// Four "1" lines a side have 24 solutions; a budget of one step cannot count two.
TEST(InfoJsonTest, BudgetRunOutSaysUnknown) {
    // Each row and each column holds one filled cell, so the solutions are the 4! = 24 ways to
    // place them.
    const puzzles::LoadedPuzzle loaded = loadedNin("4 4\n1\n1\n1\n1\n1\n1\n1\n1\n");
    // A budget of one step cannot count two solutions. The verdict stays NotProven, and the JSON
    // says "unknown" rather than a number.
    const puzzles::PuzzleFacts facts = puzzles::examine(loaded.puzzle, {1, 60.0});
    EXPECT_EQ(facts.verdict, puzzles::Verdict::NotProven);
    EXPECT_EQ(field(puzzles::infoJson("in.nin", loaded, facts), "solutions"), "\"unknown\"");
    EXPECT_EQ(puzzles::verdictText(facts.verdict), "not proven");
}

}  // namespace
