// The window factory: which class each "_type" makes, descriptions it
// refuses, and the localisation of wide labels.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/gui/windows/g_window_confirm.h"
#include "engine/gui/windows/g_window_editbox.h"
#include "engine/gui/windows/g_window_simple.h"
#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/resources/localisation_table.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/screens/title/gg_window_confirm_ex.h"
#include "game/shell/screens/title/gg_window_players.h"
#include "game/shell/screens/title/gg_window_title.h"
#include "game/shell/screens/title/gg_window_title_top.h"
#include "game/shell/screens/window_factory.h"

namespace game::testing {
namespace {

// A small strings table: btn_play and btn_exit map to "Play" and "Exit".
constexpr const char* kStrings = R"(<Workbook><Worksheet><Table>
  <Row><Cell><Data>key</Data></Cell><Cell><Data>text</Data></Cell></Row>
  <Row><Cell><Data>btn_play</Data></Cell><Cell><Data>Play</Data></Cell></Row>
  <Row><Cell><Data>btn_exit</Data></Cell><Cell><Data>Exit</Data></Cell></Row>
</Table></Worksheet></Workbook>)";

class WindowFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game objects are created first, so their strings table exists to load into. TearDown
        // destroys them, so each test starts anew.
        createGameObjects();
        pugi::xml_document strings;
        ASSERT_TRUE(strings.load_string(kStrings));
        gameObjects->strings->load(strings);
    }
    void TearDown() override { destroyGameObjects(); }

    std::unique_ptr<TAV::G_WINDOW> build(const char* xml) {
        // The document is a member, so it lives as long as the fixture. Each build reloads it.
        EXPECT_TRUE(document_.load_string(xml)) << xml;
        return createWindow(document_.document_element());
    }

    pugi::xml_document document_;
};

template <typename Window>
bool isA(const TAV::G_WINDOW* window) {
    // dynamic_cast accepts the named class or any class derived from it.
    return dynamic_cast<const Window*>(window) != nullptr;
}

using ClassCheck = bool (*)(const TAV::G_WINDOW*);

struct ClassCase {
    const char* type;
    ClassCheck check;
};

TEST_F(WindowFactoryTest, EachKeyMakesItsClass) {
    const ClassCase cases[] = {
        {"GG_WINDOW_TITLE_TOP", &isA<GG_WINDOW_TITLE_TOP>}, {"GG_WINDOW_TITLE", &isA<GG_WINDOW_TITLE>},
        {"GG_WINDOW_PLAYERS", &isA<GG_WINDOW_PLAYERS>},     {"G_WINDOW_CONFIRM", &isA<TAV::G_WINDOW_CONFIRM>},
        {"G_WINDOW_EDITBOX", &isA<TAV::G_WINDOW_EDITBOX>},  {"GG_WINDOW_CONFIRM_EX", &isA<GG_WINDOW_CONFIRM_EX>},
        {"G_WINDOW_SIMPLE", &isA<TAV::G_WINDOW_SIMPLE>},
    };
    for (const ClassCase& c : cases) {
        // Each description gives only a _type and the name "W".
        const std::string xml = std::string("<G_WINDOW _type=\"") + c.type + "\" _name=\"W\"/>";
        const std::unique_ptr<TAV::G_WINDOW> window = build(xml.c_str());
        ASSERT_NE(window, nullptr) << c.type;
        EXPECT_TRUE(c.check(window.get())) << c.type;
        EXPECT_EQ(window->name, "W");
        // Every class from the factory must have its name set to "W" and its playSound hook set.
        EXPECT_NE(window->playSound, nullptr) << c.type;
    }
}

// Indices follow table order. Matching is exact and case-sensitive: lowercase or a trailing space
// gives -1, and GG_WINDOW_TITLE_TOP does not match GG_WINDOW_TITLE.
TEST_F(WindowFactoryTest, KeysAreComparedInTableOrderAndExactly) {
    EXPECT_EQ(windowClassIndex("GG_WINDOW_TITLE_TOP"), 0);
    EXPECT_EQ(windowClassIndex("GG_WINDOW_TITLE"), 1);
    EXPECT_EQ(windowClassIndex("GG_WINDOW_HEALTH"), 18);
    EXPECT_EQ(windowClassIndex("gg_window_title"), -1);
    EXPECT_EQ(windowClassIndex("GG_WINDOW_TITLE "), -1);
}

TEST_F(WindowFactoryTest, RefusesDescriptionsWithoutTypeNameOrKnownClass) {
    for (const char* xml :
         {"<G_WINDOW _name=\"W\"/>", "<G_WINDOW _type=\"G_WINDOW_SIMPLE\"/>",
          "<G_WINDOW _type=\"G_WINDOW_NOTHING\" _name=\"W\"/>", "<G_WINDOW _type=\"\" _name=\"W\"/>"}) {
        EXPECT_EQ(build(xml), nullptr) << xml;
    }
}

TEST_F(WindowFactoryTest, WideLabelsAtEveryDepthBecomeTheirLocalisedTexts) {
    // The TEXT attribute is a table key. Labels nested inside a PANEL's CONTEXT are localised too.
    const std::unique_ptr<TAV::G_WINDOW> window = build(R"(
        <G_WINDOW _type="G_WINDOW_SIMPLE" _name="W"><GUI>
          <WLABEL ID="1" FONT="f" FONT_TEXTURE="t" TEXT="btn_play"/>
          <PANEL ID="2" TEXTURE="p"><CONTEXT>
            <WLABEL ID="3" FONT="f" FONT_TEXTURE="t" TEXT="btn_exit"/>
            <WLABEL ID="4" FONT="f" FONT_TEXTURE="t" TEXT="not a key"/>
          </CONTEXT></PANEL>
        </GUI></G_WINDOW>)");
    ASSERT_NE(window, nullptr);
    // findById also reaches the nested labels; the result is cast to the label class to read its
    // text.
    auto text = [&](int id) { return dynamic_cast<TAV::TC_GUI_WLABEL*>(window->findById(id))->text; };
    EXPECT_EQ(text(1), u"Play");
    EXPECT_EQ(text(3), u"Exit");
    // What the table answers for a key it lacks.
    EXPECT_EQ(text(4), u"etwas");
}

}  // namespace
}  // namespace game::testing
