// Every shipped level laid out as the game lays it out, read through the
// repositories with the baked clue fonts: no two clue numbers' glyphs touch
// or come closer than half a digit, the board and both clue bands lie in
// the play area with a cell of margin, and a board ends at its last cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/render/font_catalogue.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/tc_repository.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/tc_file_system.h"
#include "game/puzzle/levels/gg_level_settings.h"
#include "game/puzzle/levels/readable_board.h"
#include "game/puzzle/process/gg_clue_painter.h"
#include "tests/tools/bake/baked_content.h"
#include "tests/game/puzzle/board_rows.h"
#include "game/puzzle/levels/level_layout.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// Lays out every shipped level the way the play process does and checks the resulting geometry.
// BakedGameData loads the repositories and the font catalogue from the baked tree, points the
// globals TAV::tcREPOSITORY and TAV::fontCatalogue at them, and TearDown clears the globals before
// the objects they point to. For each level, the settings and the cell grid are read, and two
// GG_CLUE_PAINTER objects are loaded from kNumbersFile and given the board's row and column clues.
// Every clue box is then checked against the play area and against every other box. A separate
// test compares the clue fonts' digit glyphs with puzzles::kClueDigits and
// puzzles::kSmallClueDigits.
constexpr const char* kNumbersFile = "data/share/main/GameProcess numbers.xml";

// "data/share/levels/packN NN.xml" for every baked level, in order.
std::vector<std::string> shippedLevels() {
    // Pack folders are walked one level deep, and the folder and file names are joined by a space,
    // e.g. folder "pack1" and file "01.xml" give "data/share/levels/pack1 01.xml".
    std::vector<std::string> names;
    const fs::path levels = bakedResources() / "data/share/levels";
    // Without a levels folder the list is empty, and the suite then has no cases.
    if (!fs::is_directory(levels))
        return names;
    for (const auto& pack : fs::directory_iterator(levels)) {
        for (const auto& file : fs::directory_iterator(pack.path())) {
            names.push_back("data/share/levels/" + pack.path().filename().string() + " " +
                            file.path().filename().string());
        }
    }
    // The order of directory_iterator is unspecified; sorting keeps the order of the cases stable
    // from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// The flat list of "e" cells is cut into rows of columns characters, and a new row starts whenever
// the last one is full: 6 cells with columns 3 give two rows of 3. EL_FILLED becomes '#', EL_INERT
// becomes 'x', and any other type becomes '.'.
BoardRows rowsOf(pugi::xml_node gElements, int columns) {
    BoardRows rows;
    for (pugi::xml_node cell : gElements.children("e")) {
        if (rows.empty() || static_cast<int>(rows.back().size()) == columns)
            rows.emplace_back();
        const int type = cell.attribute("type").as_int();
        rows.back() += type == EL_FILLED ? '#' : type == EL_INERT ? 'x' : '.';
    }
    return rows;
}

// Holds one clue number's box, the spacing it needs from other numbers (NumberGap of its font),
// and a label for failure messages.
struct PlacedNumber {
    ClueBox box;
    float gap;
    std::string where;
};

// These are play-area coordinates; a box lying exactly on an edge still counts as inside.
struct Area {
    float left, top, right, bottom;
};

bool inside(const ClueBox& box, const Area& area) {
    return box.left >= area.left && box.right <= area.right && box.top >= area.top && box.bottom <= area.bottom;
}

// Two boxes are too close when their ranges still meet on both axes after widening by the smaller
// of their two gaps. The comparisons are strict. Example: a.right 10, b.left 14, gap 5 gives 14 <
// 15, so the pair counts as too close if the vertical ranges also meet.
bool tooClose(const PlacedNumber& a, const PlacedNumber& b) {
    const float gap = std::min(a.gap, b.gap);
    return a.box.left < b.box.right + gap && b.box.left < a.box.right + gap && a.box.top < b.box.bottom + gap &&
           b.box.top < a.box.bottom + gap;
}

// The repositories and the font catalogue as the game opens them.
class BakedGameData : public ::testing::Test {
protected:
    void SetUp() override {
        // The working directory is saved so that TearDown can restore it after the file system is
        // destroyed.
        previousDirectory_ = fs::current_path();
        TAV::TC_FILE_SYSTEM::createAt(bakedResources().parent_path().string());
        loadRepositoriesLikeTheGame(repository_);
        // The globals are set only after loading succeeds on the repository side, and TearDown
        // clears each global before clearing its object, so neither global is left pointing at a
        // cleared object.
        TAV::tcREPOSITORY = &repository_;
        ASSERT_TRUE(fonts_.load("data/share/font fonts.xml"));
        TAV::fontCatalogue = &fonts_;
    }
    void TearDown() override {
        TAV::fontCatalogue = nullptr;
        fonts_.clear();
        TAV::tcREPOSITORY = nullptr;
        repository_.clear();
        TAV::TC_FILE_SYSTEM::destroy();
        fs::current_path(previousDirectory_);
    }

    TAV::TC_REPOSITORY repository_;
    TAV::FontCatalogue fonts_;
    fs::path previousDirectory_;
};

class ShippedBoardLayout : public BakedGameData, public ::testing::WithParamInterface<std::string> {};

// painter.lines must already be set by SetLines. Numbers are collected line by line and index by
// index, with labels such as "row 2 clue 0".
std::vector<PlacedNumber> placedNumbers(const GG_CLUE_PAINTER& painter, const char* side) {
    std::vector<PlacedNumber> numbers;
    for (int line = 0; line < static_cast<int>(painter.lines->size()); ++line) {
        for (int index = 0; index < static_cast<int>((*painter.lines)[static_cast<size_t>(line)].size()); ++index) {
            numbers.push_back({painter.NumberBoxAt(line, index), NumberGap(*painter.FontFor(line, index)),
                               std::string(side) + " " + std::to_string(line) + " clue " + std::to_string(index)});
        }
    }
    return numbers;
}

TEST_P(ShippedBoardLayout, CluesNeverMergeAndBoardAndBandsFitThePlayArea) {
    const TAV::RepositoryDocument level(GetParam());
    const TAV::RepositoryDocument numbers(kNumbersFile);
    ASSERT_TRUE(level.loaded() && numbers.loaded());
    GG_LEVEL_SETTINGS settings;
    ASSERT_TRUE(ReadLevelSettings(TAV::childByName(level.root(), "settings"), GetParam(), settings));
    // The grid is cut at the settings' column count, and TestBoard supplies the rowClues and
    // colClues that the painters are given below.
    const TestBoard board(rowsOf(TAV::childByName(level.root(), "gElements"), settings.columns()));
    // The painters as the play process sets them up for the level.
    GG_CLUE_PAINTER rows(kPainterRows);
    GG_CLUE_PAINTER columns(kPainterColumns);
    // The row painter takes the vertical settings (the y fields) and the column painter takes the
    // horizontal ones (the x fields).
    ASSERT_TRUE(rows.Load(TAV::childByName(numbers.root(), "numbersLeft"), settings.shiftBlock.y,
                          static_cast<int>(settings.elSize.y), settings.grid.y, settings.block.y));
    ASSERT_TRUE(columns.Load(TAV::childByName(numbers.root(), "numbersUp"), settings.shiftBlock.x,
                             static_cast<int>(settings.elSize.x), settings.grid.x, settings.block.x));
    rows.SetLines(&board.board.rowClues, settings.corner);
    columns.SetLines(&board.board.colClues, settings.corner);
    ASSERT_NE(rows.font, nullptr);

    // The margin is one cell, using the horizontal cell size on both axes. With elSize.x 40, boxes
    // must lie within 40 to kPlayAreaWidth-40 across and 40 to kPlayAreaHeight-40 down.
    const float cell = settings.elSize.x;
    const Area playArea{cell, cell, static_cast<float>(kPlayAreaWidth) - cell,
                        static_cast<float>(kPlayAreaHeight) - cell};
    std::vector<PlacedNumber> placed = placedNumbers(rows, "row");
    const std::vector<PlacedNumber> above = placedNumbers(columns, "column");
    placed.insert(placed.end(), above.begin(), above.end());
    // Row and column numbers are pooled, so a row clue that crowds a column clue near the corner
    // is caught too. Each pair is checked once, so n numbers give n(n-1)/2 checks.
    for (size_t a = 0; a < placed.size(); ++a) {
        EXPECT_TRUE(inside(placed[a].box, playArea)) << placed[a].where << " lies outside the play area";
        for (size_t b = a + 1; b < placed.size(); ++b) {
            EXPECT_FALSE(tooClose(placed[a], placed[b])) << placed[a].where << " and " << placed[b].where;
        }
    }
    // The bands reach left and up from the board's corner by each painter's Depth, and the box
    // ends at the board's far corner, corner plus boardSize.
    const ClueBox boardAndBands{settings.corner.x - static_cast<float>(rows.Depth()),
                                settings.corner.y - static_cast<float>(columns.Depth()),
                                settings.corner.x + static_cast<float>(settings.boardSize.x),
                                settings.corner.y + static_cast<float>(settings.boardSize.y)};
    EXPECT_TRUE(inside(boardAndBands, playArea))
        << "board and bands from (" << boardAndBands.left << ", " << boardAndBands.top << ") to ("
        << boardAndBands.right << ", " << boardAndBands.bottom << ")";
}

// The frame, the bands and the block pictures take the board's size: it
// must end one block gap past the last cells, as it starts one before the first.
TEST_P(ShippedBoardLayout, TheBoardEndsAtItsLastCells) {
    const TAV::RepositoryDocument level(GetParam());
    ASSERT_TRUE(level.loaded());
    GG_LEVEL_SETTINGS settings;
    ASSERT_TRUE(ReadLevelSettings(TAV::childByName(level.root(), "settings"), GetParam(), settings));
    // The centre of the bottom-right cell plus half a cell gives the right and bottom edges of the
    // cells. Example: centre x 380, elSize.x 40 and shiftBlock.x 4 give cellsRight 400, so
    // corner.x + boardSize.x must equal 396.
    const TAV::TS_VECTOR2 last = settings.CellCentre(settings.rows() - 1, settings.columns() - 1);
    const float cellsRight = last.x + settings.elSize.x * 0.5f;
    const float cellsBottom = last.y + settings.elSize.y * 0.5f;
    EXPECT_FLOAT_EQ(settings.corner.x + static_cast<float>(settings.boardSize.x),
                    cellsRight - static_cast<float>(settings.shiftBlock.x));
    EXPECT_FLOAT_EQ(settings.corner.y + static_cast<float>(settings.boardSize.y),
                    cellsBottom - static_cast<float>(settings.shiftBlock.y));
}

// The bake lays boards out from the clue fonts' digit sizes before the game
// measures the real glyphs; the two must agree.
using ClueFontDigits = BakedGameData;

TEST_F(ClueFontDigits, AreTheOnesTheBakeLaysBoardsOutWith) {
    // The normal and the small clue font are checked by name, each against its own expected digit
    // metrics.
    for (const auto& [name, digits] :
         {std::pair{"clue", puzzles::kClueDigits}, std::pair{"clue_small", puzzles::kSmallClueDigits}}) {
        const TAV::TC_FONT* font = fonts_.find(name);
        ASSERT_NE(font, nullptr) << name;
        int widest = 0;
        // Only the ten digits '0' to '9' are checked; every one must exist, advance by exactly
        // digits.advance and be no taller than digits.height.
        for (int digit = '0'; digit <= '9'; ++digit) {
            const TAV::FontGlyph* glyph = font->findGlyph(digit);
            ASSERT_NE(glyph, nullptr) << name << " " << static_cast<char>(digit);
            // A digit's inked extent is its xoffset plus its width, e.g. 1 + 18 = 19; the largest
            // over all ten digits must equal digits.width exactly.
            widest = std::max(widest, glyph->xoffset + glyph->width);
            EXPECT_EQ(glyph->xadvance, digits.advance) << name << " " << static_cast<char>(digit);
            EXPECT_LE(glyph->height, digits.height) << name << " " << static_cast<char>(digit);
        }
        EXPECT_EQ(widest, digits.width) << name;
        // The comparison is done in float, so DigitWidth must give the integer width exactly.
        EXPECT_EQ(DigitWidth(*font), static_cast<float>(digits.width)) << name << ": the painter's gap";
    }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    // The case name is the part from "pack" onward, with every character other than a letter or
    // digit replaced by '_', e.g. "data/share/levels/pack1 01.xml" becomes "pack1_01_xml".
    return std::regex_replace(info.param.substr(info.param.find("pack")), std::regex("[^A-Za-z0-9]"), "_");
}

// shippedLevels runs while the cases are registered, before any fixture's SetUp, which is why it
// reads the folder directly rather than through the repositories.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedBoardLayout, ::testing::ValuesIn(shippedLevels()), testName);

}  // namespace
}  // namespace game::testing
