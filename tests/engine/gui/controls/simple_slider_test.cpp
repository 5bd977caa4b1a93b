// The simple slider under real input frames: dragging the knob, a press on
// the track that moves the knob there and keeps dragging, and the presses
// that leave it alone.
#include <gtest/gtest.h>

#include "engine/gui/controls/tc_gui_simple_slider.h"
#include "tests/engine/gui/controls/gui_fixture.h"

namespace TAV::testing {
namespace {

// The track is half of "button.png": 50 x 20 centred on (200, 100); the
// 16-pixel knob travels 34 pixels, its centre from x 183 to x 217.
constexpr int kTrackY = 100;
constexpr int kLeftEnd = 183;
constexpr int kRightEnd = 217;
constexpr int kMiddle = 200;

int lastEventCode(const TC_GUI_FORM& form) {
    return form.lastEvent != nullptr ? form.lastEvent->event : kGuiEventNone;
}

class SimpleSliderTest : public GuiWorld {
protected:
    void SetUp() override {
        GuiWorld::SetUp();
        buildForm(R"(<SIMPLESLIDER ID="4" PROGRESS="data/gui button.png" RUNNER="data/gui other.png">)"
                  R"(<POSITION>200 100</POSITION></SIMPLESLIDER>)");
        slider = dynamic_cast<TC_GUI_SIMPLE_SLIDER*>(form.findById(4));
        ASSERT_NE(slider, nullptr);
    }

    TC_GUI_SIMPLE_SLIDER* slider = nullptr;
};

TEST_F(SimpleSliderTest, DraggingTheKnobStopsAtBothEnds) {
    moveTo(kLeftEnd, kTrackY);
    pressLeft();
    EXPECT_EQ(lastEventCode(form), kGuiEventPressed);
    moveTo(kMiddle, kTrackY + 30);
    EXPECT_EQ(lastEventCode(form), kGuiEventDragged);
    EXPECT_FLOAT_EQ(slider->value, 0.5f) << "the drag follows x only";
    moveTo(kRightEnd + 40, kTrackY);
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
    releaseLeft();
    EXPECT_EQ(lastEventCode(form), kGuiEventClicked);
    EXPECT_FALSE(slider->dragging);
}

// Found by fuzzing: the knob's whole-pixel centre went through an int.
TEST_F(SimpleSliderTest, ASliderPlacedFarOffScreenKeepsItsValueOnTheTrack) {
    buildForm(R"(<SIMPLESLIDER ID="5" PROGRESS="data/gui button.png" RUNNER="data/gui other.png">)"
              R"(<POSITION>3000000000 100</POSITION></SIMPLESLIDER>)");
    auto* far = dynamic_cast<TC_GUI_SIMPLE_SLIDER*>(form.findById(5));
    ASSERT_NE(far, nullptr);
    far->setValue(0.5f);
    // Floats 256 pixels apart at 3e9 cannot hold the middle of a 34-pixel
    // travel, but the value must stay on the track.
    EXPECT_GE(far->value, 0.0f);
    EXPECT_LE(far->value, 1.0f);
}

TEST_F(SimpleSliderTest, APressOnTheTrackMovesTheKnobThereAndStartsTheDrag) {
    moveTo(kRightEnd, kTrackY + 5);
    pressLeft();
    EXPECT_EQ(lastEventCode(form), kGuiEventPressed);
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
    EXPECT_TRUE(slider->dragging);
    moveTo(kMiddle, kTrackY);
    EXPECT_FLOAT_EQ(slider->value, 0.5f) << "the knob follows without another press";
    releaseLeft();
    EXPECT_EQ(lastEventCode(form), kGuiEventClicked) << "the value applies on release, as after a drag";
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
}

struct MissCase {
    const char* where;
    int x;
    int y;
    int button;
};

class SimpleSliderMissTest : public SimpleSliderTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(SimpleSliderMissTest, LeavesTheValue) {
    slider->setValue(0.5f);
    moveTo(GetParam().x, GetParam().y);
    input->endUpdate();
    input->keyDown(GetParam().button);
    form.press();
    EXPECT_EQ(form.lastEvent, nullptr) << GetParam().where;
    EXPECT_FLOAT_EQ(slider->value, 0.5f) << GetParam().where;
    EXPECT_FALSE(slider->dragging) << GetParam().where;
}

INSTANTIATE_TEST_SUITE_P(Presses, SimpleSliderMissTest,
                         ::testing::Values(MissCase{"right of the track", 230, kTrackY, kMouseLeft},
                                           MissCase{"below the track", kRightEnd, kTrackY + 15, kMouseLeft},
                                           MissCase{"the right button on the track", kRightEnd, kTrackY, 2}));

}  // namespace
}  // namespace TAV::testing
