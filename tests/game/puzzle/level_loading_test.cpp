// Reading a level's settings and cells: the layout, the bonus cells, and the
// files that fail to load with a message naming them.
#include <sstream>

#include <gtest/gtest.h>

#include "engine/runtime/hooks.h"
#include "game/puzzle/levels/readable_board.h"
#include "tests/game/puzzle/play_fixture.h"

namespace game::testing {
namespace {

using LevelLoading = PlayWorld;

TEST_F(LevelLoading, LaysOutBlocksWithGapsAroundTheBoardCentre) {
    // Ten rows of ten with only column 0 filled, giving the 100 cells and 10 filled cells checked
    // below.
    LevelSpec spec{BoardRows(10, "#........."), "5 5", "-2 -2"};
    ASSERT_TRUE(load(spec));
    // Two blocks of 5 cells of 10 pixels and three gaps of 2 pixels.
    EXPECT_EQ(settings.blocks.x, 2);
    // 106 = 10 cells x 10 pixels + 3 gaps x 2; the corner sits half of that, 53, left of x 50.
    EXPECT_EQ(settings.boardSize.x, 106);
    EXPECT_FLOAT_EQ(settings.corner.x, 50.0f - 53.0f);
    // The grid starts one gap past the corner: -3 + 2 = -1. Cell (0, 0)'s centre is then -1 + 5 =
    // 4, and (0, 4)'s is -1 + 45 = 44.
    EXPECT_FLOAT_EQ(settings.GridOrigin().x, -1.0f);
    EXPECT_FLOAT_EQ(centreOf(0, 0).x, 4.0f);
    EXPECT_FLOAT_EQ(centreOf(0, 4).x, 44.0f);
    EXPECT_FLOAT_EQ(centreOf(0, 5).x, 56.0f) << "a second gap opens after the first block";
    // Cell (0, 5)'s centre is -1 + 50 + 2 + 5 = 56, and its rectangle starts half a cell, 5
    // pixels, before that: 51.
    EXPECT_EQ(process.CellAt(0, 5)->rectOrigin.x, 51);
    EXPECT_EQ(process.cells().size(), 100u);
    EXPECT_EQ(process.filledCells().size(), 10u);
}

TEST_F(LevelLoading, BuildsTheCluesAndFindsCellsOnlyInsideTheGrid) {
    // Two rows of three give two row clues and three column clues.
    ASSERT_TRUE(load({{"##.", "..#"}}));
    EXPECT_EQ(process.board().rowClues.size(), 2u);
    EXPECT_EQ(process.board().colClues.size(), 3u);
    EXPECT_EQ(process.CellAt(1, 2)->type, EL_FILLED);
    for (auto [row, col] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 3}}) {
        EXPECT_EQ(process.CellAt(row, col), nullptr) << row << "," << col;
    }
    // After Unload, every lookup fails and the list of filled cells is empty.
    process.Unload();
    EXPECT_EQ(process.CellAt(0, 0), nullptr);
    EXPECT_TRUE(process.filledCells().empty());
}

// text is the whole level document; message is a fragment that lastError must contain.
struct BrokenLevel {
    const char* name;
    std::string text;
    std::string message;
};

// Both the attribute and a child element of that name are removed from settings, so one helper
// covers elSize-like attributes and the block and selection picture elements alike.
std::string withoutAttribute(const std::string& attribute) {
    pugi::xml_document document;
    document.load_string(levelXml({{"#."}}).c_str());
    document.document_element().child("settings").remove_attribute(attribute.c_str());
    document.document_element().child("settings").remove_child(attribute.c_str());
    std::ostringstream text;
    document.save(text);
    return text.str();
}

// With pugixml, set_value on a missing attribute does nothing, so this only replaces attributes
// that levelXml already writes.
std::string withAttribute(const char* attribute, const char* value) {
    pugi::xml_document document;
    document.load_string(levelXml({{"#."}}).c_str());
    document.document_element().child("settings").attribute(attribute).set_value(value);
    std::ostringstream text;
    document.save(text);
    return text.str();
}

class BrokenLevels : public LevelLoading, public ::testing::WithParamInterface<BrokenLevel> {};

// Each broken file must name its path, leave the process unloaded and leave no filled cells
// behind.
TEST_P(BrokenLevels, FailWithAMessageNamingTheFile) {
    EXPECT_FALSE(loadDocument(GetParam().text));
    EXPECT_NE(TAV::lastError.find("Level: the file \"pack/test level.xml\""), std::string::npos) << TAV::lastError;
    EXPECT_NE(TAV::lastError.find(GetParam().message), std::string::npos) << TAV::lastError;
    EXPECT_FALSE(process.Loaded());
    EXPECT_TRUE(process.filledCells().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Parts, BrokenLevels,
    ::testing::Values(
        BrokenLevel{"FewerCellsThanTheGrid",
                    "<l><settings elSize=\"10 10\" grid=\"2 2\" block=\"2 2\" shiftBlock=\"0 0\" position=\"0 0\" "
                    "bonuses=\"0\"><block/><selection/><selection_yes/><selection_no/></settings>"
                    "<gElements><e type=\"100\"/><e type=\"101\"/><e type=\"100\"/></gElements></l>",
                    "fewer than"},
        BrokenLevel{"ZeroBlockWidth", levelXml({{"#."}, "0 1"}), "block size"},
        BrokenLevel{"ZeroBlockHeight", levelXml({{"#."}, "1 0"}), "block size"},
        BrokenLevel{"HugeGrid", withAttribute("grid", "100000 100000"), "readable cell size"},
        BrokenLevel{"ZeroCellSize", withAttribute("elSize", "0 10"), "cell size"},
        // Found by fuzzing: the board's length overflowed an int.
        BrokenLevel{"HugeCellSize", withAttribute("elSize", "10 1e30"), "cell size larger than"},
        BrokenLevel{"InfiniteCellSize", withAttribute("elSize", "inf 10"), "cell size larger than"},
        BrokenLevel{"HugeBlockShift", withAttribute("shiftBlock", "2147483647 0"), "block shift larger than"},
        BrokenLevel{"HugeNegativeBlockShift", withAttribute("shiftBlock", "0 -2147483648"), "block shift larger than"},
        BrokenLevel{"HugeBlock", levelXml({{"#."}, "2147483647 1"}), "block larger than"},
        BrokenLevel{"FarPosition", withAttribute("position", "-3e9 0"), "pixels off the screen"},
        BrokenLevel{"FarPositionDown", withAttribute("position", "0 1e30"), "pixels off the screen"},
        BrokenLevel{"UnknownCellType", levelXml({{"#?"}}).replace(levelXml({{"#?"}}).find("101"), 3, "102"),
                    "unknown type 102"},
        BrokenLevel{"NoCells",
                    "<l><settings elSize=\"10 10\" grid=\"1 1\" block=\"1 1\" shiftBlock=\"0 0\" "
                    "position=\"0 0\" bonuses=\"0\"><block/><selection/><selection_yes/>"
                    "<selection_no/></settings></l>",
                    "gElements"},
        BrokenLevel{"NoSettings", "<l>" + gElementsXml({"#"}) + "</l>", "has no settings"},
        BrokenLevel{"NoElSize", withoutAttribute("elSize"), "elSize"},
        BrokenLevel{"NoGrid", withoutAttribute("grid"), "grid"},
        BrokenLevel{"NoShiftBlock", withoutAttribute("shiftBlock"), "shiftBlock"},
        BrokenLevel{"NoPosition", withoutAttribute("position"), "position"},
        BrokenLevel{"NoBonuses", withoutAttribute("bonuses"), "bonuses"},
        BrokenLevel{"NoBlockPicture", withoutAttribute("block"), "block"},
        BrokenLevel{"NoSelectionPicture", withoutAttribute("selection"), "\"selection\""},
        BrokenLevel{"NoFillMark", withoutAttribute("selection_yes"), "selection_yes"},
        BrokenLevel{"NoCrossMark", withoutAttribute("selection_no"), "selection_no"}),
    [](const ::testing::TestParamInfo<BrokenLevel>& testCase) { return std::string(testCase.param.name); });

// A board beyond what the screen shows at a readable cell size is refused
// from its settings, before a cell is read (the documents below hold one).
TEST_F(LevelLoading, TheLargestReadableBoardLoadsAndOneLineMoreIsRefused) {
    // x is the column count and y the row count, as the row strings built from them show.
    const TAV::TS_POINT largest = kLargestReadableGrid;
    EXPECT_EQ(largest, (TAV::TS_POINT{46, 43}));
    ASSERT_TRUE(load({BoardRows(largest.y, std::string(largest.x, '#'))})) << TAV::lastError;
    // One column more, one row more, and a far larger grid are each refused with the same message.
    const std::string tooLarge[] = {std::to_string(largest.x + 1) + " " + std::to_string(largest.y),
                                    std::to_string(largest.x) + " " + std::to_string(largest.y + 1), "1000 1000"};
    for (const std::string& grid : tooLarge) {
        EXPECT_FALSE(loadDocument(withAttribute("grid", grid.c_str()))) << grid;
        EXPECT_NE(TAV::lastError.find("more than fits the screen at a readable cell size (46 x 43)"), std::string::npos)
            << TAV::lastError;
    }
}

TEST_F(LevelLoading, IncompleteClueLookFailsTheLoad) {
    // A clue look missing its interval fails the load, and the error message begins with the
    // file's name.
    looks.numbersUp.remove_attribute("interval");
    EXPECT_FALSE(load({{"#."}}));
    EXPECT_EQ(TAV::lastError.find("Level: the file \"pack/test level.xml\""), 0u) << TAV::lastError;
    // An empty look fails the load too.
    looks.numbersUp = {};
    EXPECT_FALSE(load({{"#."}}));
}

// Found by fuzzing: the depth of the clue bands overflowed an int.
TEST_F(LevelLoading, ClueLooksReachingBeyondAnyScreenFailTheLoad) {
    const std::pair<const char*, const char*> farLooks[] = {
        {"interval", "2147483647"}, {"interval", "-5000"}, {"shift_first", "1e30 0"}, {"shift_first", "0 -4097"}};
    // Each far value is set on its own and then restored, so a later case is never failed by an
    // earlier value, and the sound look must load again.
    for (const auto& [attribute, value] : farLooks) {
        pugi::xml_attribute look = looks.numbersLeft.attribute(attribute);
        const std::string kept = look.value();
        look.set_value(value);
        EXPECT_FALSE(load({{"#."}})) << attribute << "=" << value;
        EXPECT_FALSE(process.Loaded()) << attribute << "=" << value;
        look.set_value(kept.c_str());
        EXPECT_TRUE(load({{"#."}})) << "the look is sound again";
    }
}

TEST_F(LevelLoading, ChoosesDistinctBonusCellsAmongTheFilledOnes) {
    // The two rows hold six filled cells, and three bonuses are asked for.
    ASSERT_TRUE(load({{"#.#.#", "##..#"}, "", "0 0", 3}));
    int bonuses = 0;
    for (const auto& cell : process.cells()) {
        bonuses += cell->bonus;
        EXPECT_TRUE(cell->bonus == 0 || cell->IsFilled());
    }
    // The bonus flags over all cells must add up to exactly the three requested, each on a filled
    // cell.
    EXPECT_EQ(bonuses, 3);
}

TEST_F(LevelLoading, MoreBonusesThanFilledCellsMakeEveryFilledCellABonus) {
    // "#.#" has two filled cells against five bonuses asked: the load still succeeds, both cells
    // become bonuses, and the request is written to lastError, starting with the file's name.
    ASSERT_TRUE(load({{"#.#"}, "", "0 0", 5}));
    for (const GG_ELEMENT* cell : process.filledCells()) {
        EXPECT_EQ(cell->bonus, 1);
    }
    EXPECT_EQ(TAV::lastError.find("Level: the file \"pack/test level.xml\" asks for 5 bonuses"), 0u) << TAV::lastError;
}

}  // namespace
}  // namespace game::testing
