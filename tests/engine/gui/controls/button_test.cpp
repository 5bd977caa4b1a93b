// The clickable controls under real input frames: the five-frame button's
// hover, press, drag and release; disabling; the two-frame button's click on
// leaving; the check box toggle; the sliding switch's animation; panels.
#include <gtest/gtest.h>

#include "engine/gui/controls/tc_gui_button2.h"
#include "engine/gui/controls/tc_gui_button5.h"
#include "engine/gui/controls/tc_gui_checkbox5.h"
#include "engine/gui/controls/tc_gui_checkbox_ios.h"
#include "engine/gui/controls/tc_gui_panel9.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/gui/controls/gui_fixture.h"

namespace TAV::testing {
namespace {

// One frame at 60 frames per second, used to age the switch's slide.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Reports kGuiEventNone when the form holds no event record.
int lastEventCode(const TC_GUI_FORM& form) {
    return form.lastEvent != nullptr ? form.lastEvent->event : kGuiEventNone;
}

class ButtonTest : public GuiWorld {
protected:
    // Puts one five-frame button at (100, 100). The ASSERT ends the test setup if the control is
    // missing or has another class.
    void SetUp() override {
        GuiWorld::SetUp();
        buildForm(R"(<BUTTON5 ID="5" TEXTURE="data/gui button.png"><POSITION>100 100</POSITION></BUTTON5>)");
        button = dynamic_cast<TC_GUI_BUTTON5*>(form.findById(5));
        ASSERT_NE(button, nullptr);
    }

    TC_GUI_BUTTON5* button = nullptr;
};

// Entering, pressing and releasing over the button each report their own event. The click carries
// the button's id, and the button goes back to hovered.
TEST_F(ButtonTest, HoverPressAndReleaseInsideClicks) {
    moveTo(100, 100);
    EXPECT_EQ(lastEventCode(form), kGuiEventEntered);
    EXPECT_EQ(button->state, kButtonHovered);
    pressLeft();
    EXPECT_EQ(lastEventCode(form), kGuiEventPressed);
    releaseLeft();
    EXPECT_EQ(lastEventCode(form), kGuiEventClicked);
    EXPECT_EQ(form.lastEvent->id, 5);
    EXPECT_EQ(button->state, kButtonHovered);
}

// Dragging out while pressed reports Left. The release outside then reports nothing, and the
// button is back to normal.
TEST_F(ButtonTest, PressDragOutAndReleaseOutsideDoesNotClick) {
    moveTo(100, 100);
    pressLeft();
    moveTo(200, 200);
    EXPECT_EQ(lastEventCode(form), kGuiEventLeft);
    releaseLeft();
    EXPECT_EQ(form.lastEvent, nullptr);
    EXPECT_EQ(button->state, kButtonNormal);
}

// The 20 px frame is laid around (100, 100): x = 110 lies on its edge and counts as outside, while
// (109, 91) is just within.
TEST_F(ButtonTest, EdgeOfThePictureIsOutside) {
    moveTo(110, 100);
    EXPECT_EQ(form.lastEvent, nullptr);
    moveTo(109, 91);
    EXPECT_EQ(lastEventCode(form), kGuiEventEntered);
}

TEST_F(ButtonTest, DisabledStateIgnoresPointerUntilEnabledAgain) {
    button->setEnabled(false);
    // Setting the field directly leaves the state disabled. The pointer is still ignored after
    // this, so the state rather than the flag decides; only setEnabled(true) restores normal.
    button->enabled = true;
    EXPECT_EQ(button->state, kButtonDisabled);
    moveTo(100, 100);
    pressLeft();
    releaseLeft();
    EXPECT_EQ(form.lastEvent, nullptr);
    button->setEnabled(true);
    EXPECT_EQ(button->state, kButtonNormal);
    moveTo(101, 101);
    EXPECT_EQ(lastEventCode(form), kGuiEventEntered);
}

TEST_F(ButtonTest, ScriptHookIsCalledWithTheControl) {
    // The lambda captures nothing, so it reports the control it receives through this static.
    static TC_GUI_OBJECT* clicked = nullptr;
    button->onUp = std::make_unique<TC_CALLBACK>();
    button->onUp->function = [](void* control) {
        clicked = static_cast<TC_GUI_OBJECT*>(control);
        return 1;
    };
    moveTo(100, 100);
    pressLeft();
    releaseLeft();
    EXPECT_EQ(clicked, button);
}

TEST_F(ButtonTest, InvisibleButtonIsNotDrawnButInvisiblePanelIs) {
    buildForm(R"(<BUTTON5 ID="1" TEXTURE="data/gui button.png" VISIBLE="0"/>
                 <PANEL ID="2" TEXTURE="data/gui panel.png" VISIBLE="0"/>)");
    // Only one batch is recorded, and it uses the panel's texture. The hidden button draws
    // nothing, while the hidden panel still draws.
    const auto& batches = record([&] { form.draw(); });
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(static_cast<const void*>(batches[0].texture), repository.findRecord(kPanelTexture)->object);
}

TEST_F(ButtonTest, TwoFrameButtonClicksWhenDraggedOut) {
    buildForm(R"(<BUTTON2 ID="2" TEXTURE="data/gui panel.png"><POSITION>50 50</POSITION></BUTTON2>)");
    moveTo(50, 50);
    // The key goes down without the press pass, so no event exists until form.update() notices the
    // press. The two-frame button reacts in the update pass, and moving out of it there produces
    // the click.
    input->endUpdate();
    input->keyDown(kMouseLeft);
    EXPECT_EQ(lastEventCode(form), kGuiEventNone);
    form.update();
    EXPECT_EQ(lastEventCode(form), kGuiEventPressed);
    moveTo(150, 50);
    form.update();
    EXPECT_EQ(lastEventCode(form), kGuiEventClicked);
}

TEST_F(ButtonTest, CheckBoxClickedTwiceChecksThenUnchecks) {
    buildForm(R"(<CHECKBOX ID="3" TEXTURE="data/gui button.png"><POSITION>60 60</POSITION></CHECKBOX>)");
    auto* box = dynamic_cast<TC_GUI_CHECKBOX5*>(form.findById(3));
    ASSERT_NE(box, nullptr);
    moveTo(60, 60);
    // Each round presses and releases over the box and then moves one pixel. The first click
    // checks the box and the second unchecks it, and the pointer leaves the box hovered.
    for (bool expectChecked : {true, false}) {
        pressLeft();
        EXPECT_EQ(lastEventCode(form), kGuiEventPressed);
        releaseLeft();
        EXPECT_EQ(lastEventCode(form), kGuiEventClicked);
        EXPECT_EQ(box->isChecked(), expectChecked);
        moveTo(61, 60);
    }
    EXPECT_EQ(box->state, kCheckBoxHovered);
}

TEST_F(ButtonTest, SwitchSlidesItsKnobAndIgnoresClicksMeanwhile) {
    buildForm(R"(<CHECKBOX_IOS ID="4" TX_PANEL="data/gui panel.png" TX_BTN="data/gui other.png">
                   <POSITION>200 200</POSITION></CHECKBOX_IOS>)");
    auto* toggle = dynamic_cast<TC_GUI_CHECKBOX_IOS*>(form.findById(4));
    ASSERT_NE(toggle, nullptr);
    // The knob starts at -12 on the unchecked side.
    EXPECT_FLOAT_EQ(toggle->knobMesh->transform()->position.x, -12.0f);
    moveTo(200, 200);
    pressLeft();
    // Both clicks are reported, but the checked state does not change while they arrive.
    EXPECT_EQ(lastEventCode(form), kGuiEventClicked);
    EXPECT_FALSE(toggle->isChecked());
    pressLeft();
    EXPECT_EQ(lastEventCode(form), kGuiEventClicked);
    EXPECT_FALSE(toggle->isChecked());
    // Thirty frames of 1/60 s make 0.5 s. After them the slide is over, ready is set and the knob
    // rests at +12.
    frameDelta = kFrameSeconds;
    for (int frame = 0; frame < 30; ++frame) {
        form.update();
    }
    EXPECT_TRUE(toggle->ready);
    EXPECT_FLOAT_EQ(toggle->knobMesh->transform()->position.x, 12.0f);
}

TEST_F(ButtonTest, NinePartPanelTilesEdgesAndKeepsItsMinimum) {
    const std::string pieces = R"(TX_1_1="data/gui corner.png" TX_1_2="data/gui edge.png"
        TX_1_3="data/gui corner.png" TX_2_1="data/gui corner.png" TX_2_2="data/gui corner.png"
        TX_2_3="data/gui corner.png" TX_3_1="data/gui corner.png" TX_3_2="data/gui edge.png"
        TX_3_3="data/gui corner.png")";
    buildForm("<PANEL9 ID=\"9\" " + pieces + "><SIZE>300 100</SIZE></PANEL9>");
    auto* panel = dynamic_cast<TC_GUI_PANEL9*>(form.findById(9));
    ASSERT_NE(panel, nullptr);
    // The corners are 20 px and the edge picture is 40 px wide. The upper edge spans 300 - 2 × 20
    // = 260 px and repeats its picture 260 / 40 = 6.5 times with U wrapping.
    const TC_MESH& upperEdge = *panel->meshes[TC_GUI_PANEL9::kUpperEdge];
    EXPECT_FLOAT_EQ(upperEdge.quadWidth(), 260.0f);
    EXPECT_FLOAT_EQ(upperEdge.vertices()[2].u - upperEdge.vertices()[0].u, 6.5f);
    EXPECT_NE(upperEdge.renderState() & RenderState::kWrapU, 0u);
    // The requested 10 × 10 is raised to 40 × 40, two corners each way, which leaves the centre 0
    // px wide.
    panel->setSize(10, 10);
    EXPECT_EQ(panel->width, 40);
    EXPECT_EQ(panel->height, 40);
    EXPECT_FLOAT_EQ(panel->meshes[TC_GUI_PANEL9::kCentre]->quadWidth(), 0.0f);
}

}  // namespace
}  // namespace TAV::testing
