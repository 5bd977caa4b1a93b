// The readers of the level tool: good input gives the clues (an empty line
// the single clue 0, as on the board), damaged or hostile input a message
// naming the file and the line instead of a half-read puzzle.
#include <gtest/gtest.h>

#include "game/puzzle/imports/corpus_import.h"
#include "game/puzzle/imports/loaded_puzzle.h"
#include "game/puzzle/imports/puzzle_set_import.h"

namespace {

using game::solver::Cell;
using game::solver::Clue;

TEST(CorpusImportTest, ReadsNonSectionsTitleAndGoal) {
    // The goal "1110" is read row by row: Filled, Filled in row 0, then Filled, Empty in row 1.
    // These match row clues 2,1 and column clues 2,1.
    const std::string text = "title \"Two\"\nwidth 2\nheight 2\n\nrows\n2\n1\n\ncolumns\n2\n1\ngoal \"1110\"\n";
    puzzles::ImportedPuzzle imported;
    std::string error;
    ASSERT_TRUE(puzzles::parseNonClues(text, "two.non", imported, error)) << error;
    EXPECT_EQ(imported.puzzle.rowClues, (std::vector<Clue>{{2}, {1}}));
    EXPECT_EQ(imported.puzzle.columnClues, (std::vector<Clue>{{2}, {1}}));
    // `start` holds width × height cells: 2 × 2 = 4.
    EXPECT_EQ(imported.puzzle.start.size(), 4u);
    EXPECT_EQ(imported.title, "Two");
    ASSERT_TRUE(imported.goal.has_value());
    EXPECT_EQ(*imported.goal, (game::solver::Grid{Cell::Filled, Cell::Filled, Cell::Filled, Cell::Empty}));
}

TEST(CorpusImportTest, ReadsNinWithZeroForEmptyLinesAndIgnoresLinesAfterThePuzzle) {
    puzzles::ImportedPuzzle imported;
    std::string error;
    // The header "3 2" means width 3 and height 2. Two row lines come next, then three column
    // lines. The trailing "1 1" lies past the puzzle and must be ignored.
    ASSERT_TRUE(puzzles::parseNinClues("3 2\n1 1\n0\n1\n0\n1\n1 1\n", "a.nin", imported, error)) << error;
    EXPECT_EQ(imported.puzzle.rowClues, (std::vector<Clue>{{1, 1}, {0}}));
    EXPECT_EQ(imported.puzzle.columnClues, (std::vector<Clue>{{1}, {0}, {1}}));
    EXPECT_FALSE(imported.goal.has_value());
}

TEST(PuzzleSetImportTest, ReadsBlackAndWhiteCluesAndTitle) {
    // The columns are given before the rows. An empty `<line/>` becomes the clue {0}. The width
    // comes from the two column lines and the height from the two row lines.
    const std::string text =
        "<?xml version=\"1.0\"?>\n<puzzleset>\n<puzzle type=\"grid\" defaultcolor=\"black\">\n"
        "<title>Corner</title>\n<color name=\"white\" char=\".\">fff</color>\n"
        "<color name=\"black\" char=\"X\">000</color>\n"
        "<clues type=\"columns\"><line><count>2</count></line><line/></clues>\n"
        "<clues type=\"rows\"><line><count>1</count></line><line><count>1</count></line></clues>\n"
        "</puzzle>\n</puzzleset>\n";
    puzzles::ImportedPuzzle imported;
    std::string error;
    ASSERT_TRUE(puzzles::parsePuzzleSet(text, "corner.xml", imported, error)) << error;
    EXPECT_EQ(imported.puzzle.width, 2);
    EXPECT_EQ(imported.puzzle.height, 2);
    EXPECT_EQ(imported.puzzle.columnClues, (std::vector<Clue>{{2}, {0}}));
    EXPECT_EQ(imported.puzzle.rowClues, (std::vector<Clue>{{1}, {1}}));
    EXPECT_EQ(imported.title, "Corner");
}

TEST(LevelDocumentTest, ReadsTheCellsOfGElements) {
    const std::string text =
        "<level><settings grid=\"2 1\"/><gElements><e type=\"100\"/><e type=\"103\"/></gElements></level>";
    puzzles::LoadedPuzzle loaded;
    std::string error;
    ASSERT_TRUE(puzzles::parseLevelDocument(text, "01.xml", loaded, error)) << error;
    ASSERT_TRUE(loaded.drawing.has_value());
    EXPECT_EQ(*loaded.drawing, (game::solver::Grid{Cell::Filled, Cell::Inert}));
    EXPECT_EQ(loaded.puzzle.rowClues, (std::vector<Clue>{{1}}));
    EXPECT_EQ(loaded.puzzle.columnClues, (std::vector<Clue>{{1}, {0}}));
}

TEST(LevelDocumentTest, RefusesDamagedLevels) {
    // The damaged texts, in order: too few elements, too many elements, an element type the reader
    // refuses, a width of 201, settings without a grid, and XML cut off mid-tag.
    const char* damaged[] = {
        "<level><settings grid=\"2 1\"/><gElements><e type=\"100\"/></gElements></level>",
        "<level><settings grid=\"1 1\"/><gElements><e type=\"100\"/><e type=\"100\"/></gElements></level>",
        "<level><settings grid=\"1 1\"/><gElements><e type=\"102\"/></gElements></level>",
        "<level><settings grid=\"201 1\"/><gElements/></level>",
        "<level><settings/><gElements/></level>",
        "<level><settings grid=\"1 1\"",
    };
    for (const char* text : damaged) {
        puzzles::LoadedPuzzle loaded;
        std::string error;
        EXPECT_FALSE(puzzles::parseLevelDocument(text, "bad.xml", loaded, error)) << text;
        // Every refusal must begin with "Level: " and the file name, checked at position 0.
        EXPECT_EQ(error.rfind("Level: \"bad.xml\"", 0), 0u) << error;
    }
}

}  // namespace
