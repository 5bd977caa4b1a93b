// The gameplay controls: the hint button's click, the reset drop zone, the
// store button's call to action and the listeners of the group.
#include <gtest/gtest.h>

#include "tests/game/puzzle/gameplay/gameplay_world.h"
#include "tests/game/puzzle/gameplay/heard_actions.h"

namespace game::testing {
namespace {

using namespace TAV;

// Where the controls' files place them.
constexpr TS_POINT kHintCounter{924, 690};
// The reset tray's drop zone, where a board drag released over it opens nothing.
constexpr TS_POINT kResetZone{924, 440};
// These sizes stand in for the pictures' own, so that hit tests have an area to hit.
constexpr float kHintCounterSize = 72.0f;
constexpr float kResetZoneSize = 104.0f;

class ControlsTest : public GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        ASSERT_TRUE(LoadHeart());
        // The same listener is added twice on purpose. The hint test expects a single "hint "
        // heard, so a repeated AddListener must not double the calls.
        Scene().controls.AddListener(&listener);
        Scene().controls.AddListener(&listener);
        // Without a render device the pictures have no size of their own.
        Scene().controls.hintButton.counter->setSize(kHintCounterSize, kHintCounterSize);
        Scene().controls.resetSelection.sprite->setSize(kResetZoneSize, kResetZoneSize);
    }

    // Moves the input's pointer first, then tells the scene, so hover state such as the tray's hot
    // flag is worked out from the new position.
    void PointerTo(TS_POINT point) {
        input->mouseMove(point.x, point.y);
        Scene().OnMouseMove();
    }

    // Code 1 is taken as the left button. The press goes to the controls directly, not through the
    // scene's board handling, and endUpdate closes the input frame so the next press counts as
    // new.
    void PressLeft() {
        input->keyDown(1);
        Scene().controls.OnKeyDown(1);
        input->endUpdate();
    }

    HeardActions listener;
};

// The first press only starts the counter sliding, so no hint is spent yet and the button is
// disabled. The second press during the slide must be ignored. After speed plus 0.1 s exactly one
// hint is spent, input stays blocked while the hint flies, and 3 s later play is open again.
TEST_F(ControlsTest, AClickOnTheHintButtonSpendsAHintOnceTheCounterHasSlidAway) {
    PointerTo(kHintCounter);
    PressLeft();
    EXPECT_EQ(Scene().counters.hints, kProfileHints);
    EXPECT_EQ(Scene().controls.hintButton.disabled, 1) << "no second click while the counter slides";
    PressLeft();
    RunSeconds(Scene().controls.hintButton.speed + 0.1f);
    EXPECT_EQ(Scene().counters.hints, kProfileHints - 1);
    EXPECT_EQ(Scene().counters.hintsUsed, 1);
    EXPECT_EQ(Scene().counters.inputBlocked, 1) << "the hint flies";
    EXPECT_EQ(Scene().controls.hintButton.disabled, 0);
    RunSeconds(3.0f);
    EXPECT_EQ(Scene().counters.inputBlocked, 0);
    EXPECT_EQ(shell.player.statistics.hintUse, 1u);
    EXPECT_EQ(listener.heard, "hint ") << "a listener added twice hears once";
}

TEST_F(ControlsTest, ADisabledHintButtonIgnoresClicksEvenWithHints) {
    // With the button disabled even a full 2 s of frames leaves the hint count untouched.
    Scene().controls.hintButton.SetDisabled(1);
    PointerTo(kHintCounter);
    PressLeft();
    RunSeconds(2.0f);
    EXPECT_EQ(Scene().counters.hints, kProfileHints);
}

TEST_F(ControlsTest, UsingTheLastHintHidesTheCounterAndCallsTheStore) {
    // The counter and the button's shown count are set together, so the button starts at one hint.
    Scene().counters.hints = 1;
    Scene().ShowHints(1);
    PointerTo(kHintCounter);
    PressLeft();
    RunSeconds(Scene().controls.hintButton.speed + 0.1f);
    EXPECT_EQ(Scene().counters.hints, 0);
    EXPECT_EQ(Scene().controls.hintButton.count, 0);
    // Spending the last hint brings both the hint button's count and the store button's hintCount
    // to zero.
    EXPECT_EQ(Scene().controls.storeButton.hintCount, 0);
}

TEST_F(ControlsTest, ReleasingADragOnTheResetZoneOpensNothingAndTellsTheListeners) {
    // A press on a board cell through the scene starts a drag, which arms the reset tray as a drop
    // target.
    PointAt(0, 1);
    input->keyDown(1);
    Scene().OnKeyDown(1);
    ASSERT_TRUE(Scene().controls.resetSelection.armed);
    PointerTo(kResetZone);
    EXPECT_TRUE(Scene().controls.resetSelection.hot);
    input->keyUp(1);
    Scene().OnKeyUp(1);
    // The dropped drag leaves the cell closed, ends the drag and disarms the tray, and the
    // listeners hear "reset " once.
    EXPECT_FALSE(Cell(0, 1).Resolved());
    EXPECT_EQ(Scene().counters.dragging, 0);
    EXPECT_FALSE(Scene().controls.resetSelection.armed);
    EXPECT_EQ(listener.heard, "reset ");
}

TEST_F(ControlsTest, ReleasingOnTheResetZoneWithoutADragExplainsIt) {
    // With no drag armed, a release over the zone opens the explanation window instead, and the
    // listeners hear nothing.
    shell.AddConfirm(kResetExplanationWindow);
    PointerTo(kResetZone);
    input->keyUp(1);
    Scene().OnKeyUp(1);
    EXPECT_NE(shell.windows.findOpen(kResetExplanationWindow), nullptr);
    EXPECT_EQ(listener.heard, "");
}

}  // namespace
}  // namespace game::testing
