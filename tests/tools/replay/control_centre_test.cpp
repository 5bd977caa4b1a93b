// Where click-control clicks: the centre of each kind of control's hit area,
// moved by its parents and its own hot spot, and a click there reaches the
// control through its own hit test.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/controls/tc_gui_linebox.h"
#include "tests/engine/gui/controls/gui_fixture.h"
#include "tools/replay/control_centre.h"

namespace TAV::testing {
namespace {

// One case: the form XML to build, the id to look up in it, and the point controlCentre must
// return for that control.
struct CentreCase {
    const char* name;
    std::string xml;
    int id;
    TS_POINT centre;
};

// Offsets add up through parents: a parent at 300,200 with a child at -40,20 gives 260,220. For
// the line box, insets of 20 on the left and 4 on the right move the centre right by (20 - 4) / 2
// = 8, so x goes from 100 to 108. The equal top and bottom insets of 6 leave y at 100.
const CentreCase kCases[] = {
    {"button",
     R"(<BUTTON5 ID="5" TEXTURE="data/gui button.png"><POSITION>100 100</POSITION></BUTTON5>)",
     5,
     {100, 100}},
    {"button under a moved parent",
     R"(<IMAGE ID="10" TEXTURE="data/gui panel.png"><POSITION>300 200</POSITION><CONTEXT>
          <BUTTON5 ID="6" TEXTURE="data/gui button.png"><POSITION>-40 20</POSITION></BUTTON5>
        </CONTEXT></IMAGE>)",
     6,
     {260, 220}},
    {"check box",
     R"(<CHECKBOX ID="3" TEXTURE="data/gui button.png"><POSITION>60 60</POSITION></CHECKBOX>)",
     3,
     {60, 60}},
    {"switch",
     R"(<CHECKBOX_IOS ID="4" TX_PANEL="data/gui panel.png" TX_BTN="data/gui other.png">
          <POSITION>200 200</POSITION></CHECKBOX_IOS>)",
     4,
     {200, 200}},
    // The typing area lies inside uneven insets: 20 on the left, 4 on the right.
    {"line box",
     R"(<LINEBOX ID="7" TEXTURE="data/gui box.png" FONT="data/gui font.xml" FONT_TEXTURE="data/gui font.png">
          <POSITION>100 100</POSITION><INPUT_AREA>20 6 4 6</INPUT_AREA></LINEBOX>)",
     7,
     {108, 100}},
};

class ControlCentreTest : public GuiWorld {};

// Each case gets a fresh form, checks the computed point, then presses and releases there. An
// event naming the control at either edge counts, so a control that answers on only one of the two
// still passes.
TEST_F(ControlCentreTest, IsTheMiddleOfWhereTheControlTakesAClick) {
    for (const CentreCase& item : kCases) {
        // Adds the case name to any failure reported inside this loop pass.
        SCOPED_TRACE(item.name);
        buildForm(item.xml);
        TC_GUI_OBJECT* control = form.findById(item.id);
        ASSERT_NE(control, nullptr);
        const TS_POINT centre = replay::controlCentre(*control);
        EXPECT_EQ(centre, item.centre);
        moveTo(centre.x, centre.y);
        pressLeft();
        // lastEvent is read after each edge on its own, because the release may replace what the
        // press left there.
        const bool takenAtPress = form.lastEvent != nullptr && form.lastEvent->id == item.id;
        releaseLeft();
        const bool takenAtRelease = form.lastEvent != nullptr && form.lastEvent->id == item.id;
        EXPECT_TRUE(takenAtPress || takenAtRelease) << "the click at the centre did not reach the control";
        // Runs at the end of every pass, before the next case builds its form.
        form.releaseResources();
    }
}

// The label has no hit area, so the answer is its own position moved by its parent: 300 + 10 and
// 200 - 4 give 310,196.
TEST_F(ControlCentreTest, AControlWithoutAHitAreaAnswersWithItsPosition) {
    buildForm(R"(<IMAGE ID="10" TEXTURE="data/gui panel.png"><POSITION>300 200</POSITION><CONTEXT>
                   <WLABEL ID="11" FONT="data/gui font.xml" FONT_TEXTURE="data/gui font.png" TEXT="x">
                     <POSITION>10 -4</POSITION></WLABEL></CONTEXT></IMAGE>)");
    const TC_GUI_OBJECT* label = form.findById(11);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(replay::controlCentre(*label), (TS_POINT{310, 196}));
}

}  // namespace
}  // namespace TAV::testing
