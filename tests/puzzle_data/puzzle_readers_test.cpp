// The corpus readers and the level reader of the level tool: good input
// gives the clues, damaged input a message instead of a half-read puzzle.
#include <gtest/gtest.h>

#include "tools/level/corpus_import.h"
#include "tools/level/loaded_puzzle.h"

namespace {

using game::solver::Clue;

TEST(CorpusImportTest, ReadsNonSections) {
    // A .non text with a title, the size, one clue per line in the rows and columns sections, and
    // a goal string; the 2 by 2 size gives four start cells.
    const std::string text = "title \"Two\"\nwidth 2\nheight 2\n\nrows\n2\n1\n\ncolumns\n2\n1\ngoal \"1110\"\n";
    game::solver::Nonogram puzzle;
    std::string error;
    ASSERT_TRUE(puzzles::parseNonClues(text, "two.non", puzzle, error)) << error;
    EXPECT_EQ(puzzle.rowClues, (std::vector<Clue>{{2}, {1}}));
    EXPECT_EQ(puzzle.columnClues, (std::vector<Clue>{{2}, {1}}));
    EXPECT_EQ(puzzle.start.size(), 4u);
}

TEST(CorpusImportTest, ReadsNinWithZeroForEmptyLines) {
    game::solver::Nonogram puzzle;
    std::string error;
    // The first line gives 3 columns and 2 rows; the row clues come first, then the column clues,
    // and a lone 0 reads as an empty clue.
    ASSERT_TRUE(puzzles::parseNinClues("3 2\n1 1\n0\n1\n0\n1\n", "a.nin", puzzle, error)) << error;
    EXPECT_EQ(puzzle.rowClues, (std::vector<Clue>{{1, 1}, {}}));
    EXPECT_EQ(puzzle.columnClues, (std::vector<Clue>{{1}, {}, {1}}));
}

TEST(CorpusImportTest, RefusesMissingCluesAndWords) {
    game::solver::Nonogram puzzle;
    std::string error;
    // Too few clue lines for the size; the error names the file.
    EXPECT_FALSE(puzzles::parseNinClues("3 2\n1\n", "short.nin", puzzle, error));
    EXPECT_NE(error.find("short.nin"), std::string::npos);
    // A word where a number belongs, then a .non whose columns section has one line for a width of
    // 2.
    EXPECT_FALSE(puzzles::parseNinClues("1 1\nx\n1\n", "word.nin", puzzle, error));
    EXPECT_FALSE(puzzles::parseNonClues("width 2\nheight 1\nrows\n1\ncolumns\n1\n", "cols.non", puzzle, error));
}

TEST(LevelDocumentTest, ReadsTheCellsOfGElements) {
    // Grid 2 by 1: type 100 is expected to read as Filled and 103 as Inert, and the single row's
    // clue is {1}.
    const std::string text =
        "<level><settings grid=\"2 1\"/><gElements><e type=\"100\"/><e type=\"103\"/></gElements></level>";
    puzzles::LoadedPuzzle loaded;
    std::string error;
    ASSERT_TRUE(puzzles::parseLevelDocument(text, "01.xml", loaded, error)) << error;
    ASSERT_TRUE(loaded.drawing.has_value());
    EXPECT_EQ(*loaded.drawing, (game::solver::Grid{game::solver::Cell::Filled, game::solver::Cell::Inert}));
    EXPECT_EQ(loaded.puzzle.rowClues, (std::vector<Clue>{{1}}));
}

TEST(LevelDocumentTest, RefusesDamagedLevels) {
    // Too few elements for the grid, a cell type of 102 that the reader refuses, no grid size, and
    // XML cut off in the middle of a tag.
    const char* damaged[] = {
        "<level><settings grid=\"2 1\"/><gElements><e type=\"100\"/></gElements></level>",
        "<level><settings grid=\"1 1\"/><gElements><e type=\"102\"/></gElements></level>",
        "<level><settings/><gElements/></level>",
        "<level><settings grid=\"1 1\"",
    };
    for (const char* text : damaged) {
        puzzles::LoadedPuzzle loaded;
        std::string error;
        EXPECT_FALSE(puzzles::parseLevelDocument(text, "bad.xml", loaded, error)) << text;
        // rfind from position 0 checks a prefix, so every refusal must start by naming the file.
        EXPECT_EQ(error.rfind("Level: \"bad.xml\"", 0), 0u) << error;
    }
}

}  // namespace
