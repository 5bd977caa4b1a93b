// A level's solved picture as the finish window and the level list read it:
// the filled cells and the title key, and the files that give no picture.
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "game/puzzle/levels/level_picture.h"

namespace game::testing {
namespace {

// Checks how ReadLevelPicture turns a level document into a picture of filled cells with its size
// and title key, and that each malformed file in the parameter list fails with an empty picture.
// The read helper parses the text, presets the columns to a non-zero value, and returns whatever
// the reader left in the picture, reporting success through the flag.
LevelPicture read(const std::string& levelText, bool& read) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(levelText.c_str()));
    LevelPicture picture;
    picture.columns = 99;
    read = ReadLevelPicture(document.document_element(), picture);
    return picture;
}

TEST(LevelPictureTest, ReadsTheFilledCellsAndTheTitle) {
    bool ok = false;
    // Grid "3 2" gives three columns and two rows, read row by row from the six elements; only
    // type 100 becomes 1, so row 1 column 1, the fifth element, is filled.
    const LevelPicture picture = read(R"(<level title="pz_crocodile"><settings grid="3 2"/><gElements>
        <e type="100"/><e type="101"/><e type="100"/><e type="103"/><e type="100"/><e type="101"/>
        </gElements></level>)",
                                      ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(picture.columns, 3);
    EXPECT_EQ(picture.rows, 2);
    EXPECT_EQ(picture.titleKey, "pz_crocodile");
    EXPECT_EQ(picture.filled, (std::vector<uint8_t>{1, 0, 1, 0, 1, 0})) << "inert and empty cells stay paper";
    EXPECT_TRUE(picture.filledAt(1, 1));
}

struct BrokenCase {
    const char* name;
    const char* level;
};

class BrokenLevelPicture : public ::testing::TestWithParam<BrokenCase> {};

// The flag starts true and the picture starts with 99 columns, so passing proves that the reader
// reports the failure and resets the picture itself.
TEST_P(BrokenLevelPicture, GivesAnEmptyPicture) {
    bool ok = true;
    const LevelPicture picture = read(GetParam().level, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(picture.empty());
    EXPECT_TRUE(picture.filled.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLevelPicture,
    ::testing::Values(BrokenCase{"NoGrid", R"(<level><settings/><gElements><e type="100"/></gElements></level>)"},
                      BrokenCase{"TooFewCells",
                                 R"(<level><settings grid="2 2"/><gElements><e type="100"/></gElements></level>)"},
                      BrokenCase{"TooManyCells", R"(<level><settings grid="1 1"/><gElements>
                                 <e type="100"/><e type="100"/></gElements></level>)"},
                      BrokenCase{"NoCells", R"(<level><settings grid="0 3"/></level>)"},
                      BrokenCase{"LargerThanTheScreenShows", R"(<level><settings grid="100000 100000"/></level>)"}),
    [](const ::testing::TestParamInfo<BrokenCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace game::testing
