// A page item's own area ("size"): read as written, or refused with a message
// when it is larger than any screen, since the paged grid lays its pages out
// from the items' sizes.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/runtime/hooks.h"
#include "game/shell/screens/options_help/g_help_item.h"

namespace game::testing {
namespace {

struct SizeCase {
    const char* size;
    int width;
    int height;
    bool refused;
};

class PageItemSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PageItemSizeTest, IsReadOrRefused) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string((std::string("<item size=\"") + GetParam().size + "\"/>").c_str()));
    TAV::lastError.clear();
    gHelpItem item(document.document_element(), 0);
    EXPECT_EQ(item.getWidth(), GetParam().width);
    EXPECT_EQ(item.getHeight(), GetParam().height);
    EXPECT_EQ(TAV::lastError.startsWith("Screens: a page item's \"size\""), GetParam().refused) << TAV::lastError;
}

// Found by fuzzing: a width of 2147483647 overflowed the grid's page width.
INSTANTIATE_TEST_SUITE_P(Sizes, PageItemSizeTest,
                         ::testing::Values(SizeCase{"120 80", 120, 80, false}, SizeCase{"4096 0", 4096, 0, false},
                                           SizeCase{"2147483647 80", 0, 0, true}, SizeCase{"120 4097", 0, 0, true},
                                           SizeCase{"-1 80", 0, 0, true}));

}  // namespace
}  // namespace game::testing
