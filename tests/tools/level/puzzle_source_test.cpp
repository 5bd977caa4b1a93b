// The puzzle and pack sources: what a good file gives, and that every fault
// is refused with the file and line named, leaving the output untouched.
#include "game/puzzle/imports/puzzle_source.h"

#include <gtest/gtest.h>

namespace {

using game::solver::Cell;

TEST(PuzzleSourceTest, ReadsHeaderAndRowsSkippingCommentsAndBlankLines) {
    // The text mixes CRLF and LF endings, has ';' comment lines before the header and between
    // rows, and a blank line after the header.
    const std::string text =
        "; a cup\r\n"
        "title: pz_cup\r\n"
        "order: 4\r\n"
        "\r\n"
        "#.-\r\n"
        "; the handle\n"
        "###\n";
    puzzles::PuzzleSource puzzle;
    std::string error;
    ASSERT_TRUE(puzzles::parsePuzzleSource(text, "cup.txt", puzzle, error)) << error;
    EXPECT_EQ(puzzle.title, "pz_cup");
    EXPECT_EQ(puzzle.order, 4);
    EXPECT_EQ(puzzle.width, 3);
    EXPECT_EQ(puzzle.height, 2);
    // The cells are read row by row: '#' gives Filled, '.' gives Empty and '-' gives Inert.
    EXPECT_EQ(puzzle.solution,
              (game::solver::Grid{Cell::Filled, Cell::Empty, Cell::Inert, Cell::Filled, Cell::Filled, Cell::Filled}));
}

TEST(PuzzleSourceTest, OrderIsOptional) {
    puzzles::PuzzleSource puzzle;
    std::string error;
    ASSERT_TRUE(puzzles::parsePuzzleSource("title: pz_dot\n#\n", "dot.txt", puzzle, error));
    // Leaving out "order:" leaves the optional empty rather than 0.
    EXPECT_FALSE(puzzle.order.has_value());
}

struct FaultCase {
    const char* name;
    const char* text;
    const char* expected;  // part of the message
};

class PuzzleSourceFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PuzzleSourceFaultTest, IsRefusedWithAMessage) {
    puzzles::PuzzleSource puzzle;
    // The seeded title must survive every refusal.
    puzzle.title = "pz_untouched";
    std::string error;
    EXPECT_FALSE(puzzles::parsePuzzleSource(GetParam().text, "bad.txt", puzzle, error));
    // `find`, not a prefix check, so the file name only needs to appear somewhere in the message.
    EXPECT_NE(error.find("Puzzle source: \"bad.txt\""), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    EXPECT_EQ(puzzle.title, "pz_untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PuzzleSourceFaultTest,
    ::testing::Values(FaultCase{"RaggedRows", "title: pz_a\n##.\n#.\n", "line 3: the row is 2 cells wide"},
                      FaultCase{"UnknownCharacter", "title: pz_a\n#x#\n", "line 2: unknown cell 'x'"},
                      FaultCase{"MissingTitle", "order: 1\n##\n", "has no title"},
                      FaultCase{"TitleWithoutPrefix", "title: cup\n##\n", "line 1: the title must be"},
                      FaultCase{"NoRows", "title: pz_a\n", "has no picture rows"},
                      FaultCase{"OrderNotANumber", "title: pz_a\norder: first\n#\n", "line 2: the order"},
                      FaultCase{"UnknownSetting", "title: pz_a\ncolour: red\n#\n", "unknown setting \"colour\""},
                      FaultCase{"SettingAfterRows", "#\ntitle: pz_a\n", "line 2: a setting after"}),
    [](const ::testing::TestParamInfo<FaultCase>& testCase) { return std::string(testCase.param.name); });

TEST(PackSourceTest, ReadsEverySetting) {
    puzzles::PackSource pack;
    std::string error;
    // The "stars2pass" setting fills `starsToPass`.
    ASSERT_TRUE(puzzles::parsePackSource("key: pack_garden\nstars2pass: 12\nprice: 300\ntheme: flowers\n", "pack.txt",
                                         pack, error))
        << error;
    EXPECT_EQ(pack.key, "pack_garden");
    EXPECT_EQ(pack.starsToPass, 12);
    EXPECT_EQ(pack.price, 300);
    EXPECT_EQ(pack.theme, "flowers");
}

TEST(PackSourceTest, RefusesAMissingKeyAndBadNumbers) {
    puzzles::PackSource pack;
    std::string error;
    EXPECT_FALSE(puzzles::parsePackSource("stars2pass: 1\n", "pack.txt", pack, error));
    EXPECT_NE(error.find("no pack name key"), std::string::npos) << error;
    EXPECT_FALSE(puzzles::parsePackSource("key: pack_a\nprice: many\n", "pack.txt", pack, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

}  // namespace
