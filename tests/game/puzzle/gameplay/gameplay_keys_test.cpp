// The gameplay scene's keys: Tab, H and Escape do what a click on their
// control does and tell the listeners the same; Escape drops a Shift line on
// the reset tray; the scene's input gate holds keys as it holds clicks.
#include <gtest/gtest.h>

#include "engine/runtime/key_codes.h"
#include "tests/game/puzzle/gameplay/gameplay_world.h"
#include "tests/game/puzzle/gameplay/heard_actions.h"

namespace game::testing {
namespace {

using namespace TAV;

// Sends each key through the scene's own OnKeyDown and OnKeyUp, so the keys take the same gates
// and paths as clicks.
class SceneKeys : public GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        ASSERT_TRUE(LoadHeart());
        Scene().controls.AddListener(&listener);
    }

    // A full press and release. KeyUp ends the input frame, so consecutive Key calls are separate
    // presses.
    void Key(int code) {
        KeyDown(code);
        KeyUp(code);
    }
    void KeyDown(int code) {
        input->keyDown(code);
        Scene().OnKeyDown(code);
    }
    void KeyUp(int code) {
        input->keyUp(code);
        Scene().OnKeyUp(code);
        input->endUpdate();
    }

    HeardActions listener;
};

TEST_F(SceneKeys, TabSwitchesTheToolUnlessTheSwitchIsBlocked) {
    // The switch moves its knob, which exists once its pictures are bound.
    Scene().LoadResources();
    // A fresh level starts with the fill tool.
    ASSERT_TRUE(Scene().controls.FillToolSelected());
    Key(kKeyTab);
    // Half a second of frames runs before the tool is checked again.
    RunSeconds(0.5f);
    EXPECT_FALSE(Scene().controls.FillToolSelected());
    // The cursor starts at (0, 0), which is empty in the heart level. Crossing it with the
    // switched tool opens it without an error.
    Key(kKeySpace);
    EXPECT_TRUE(Cell(0, 0).Resolved());
    EXPECT_EQ(Scene().counters.errors, 0) << "the empty corner crossed with the switched tool";
    Scene().controls.toolSwitchBlocked = true;
    // With the switch blocked, Tab neither changes the tool nor reaches the listeners: "tool " is
    // heard only once.
    Key(kKeyTab);
    EXPECT_FALSE(Scene().controls.FillToolSelected());
    EXPECT_EQ(listener.heard, "tool ");
}

TEST_F(SceneKeys, HUsesAHintAndWithoutOneOpensTheShop) {
    shell.AddConfirm("Shop");
    Key(letterKey('H'));
    // The first H spends a hint once the counter has slid away. The 3 s after it let the hint's
    // flight end before the hints run out.
    RunSeconds(Scene().controls.hintButton.speed + 0.1f);
    EXPECT_EQ(Scene().counters.hintsUsed, 1);
    RunSeconds(3.0f);
    Scene().counters.hints = 0;
    Scene().ShowHints(0);
    RunSeconds(2.0f);
    // With no hints left, H goes to the store instead: the Shop window opens over a paused scene,
    // and the listeners hear "store" after the earlier "hint".
    Key(letterKey('H'));
    EXPECT_NE(shell.windows.findOpen("Shop"), nullptr);
    EXPECT_EQ(Scene().paused, 1);
    EXPECT_EQ(listener.heard, "hint store ");
}

TEST_F(SceneKeys, EscapePausesAndOpensThePauseMenu) {
    shell.AddConfirm(kPauseMenuWindow);
    Key(kKeyEscape);
    EXPECT_EQ(Scene().paused, 1);
    EXPECT_NE(shell.windows.findOpen(kPauseMenuWindow), nullptr);
    EXPECT_EQ(listener.heard, "pause ");
    // The paused scene ignores the arrow, so the cursor stays at its start.
    Key(kKeyArrowRight);
    EXPECT_EQ(Scene().process.Cursor(), (TS_POINT{0, 0})) << "a paused board takes no key";
}

TEST_F(SceneKeys, EscapeDropsAShiftLineOnTheTray) {
    shell.AddConfirm(kPauseMenuWindow);
    // Holding Shift while moving right twice stretches a line from (0, 0) to (0, 2) and arms the
    // reset tray.
    KeyDown(kKeyShift);
    Key(kKeyArrowRight);
    Key(kKeyArrowRight);
    EXPECT_TRUE(Scene().controls.resetSelection.armed);
    // While a line is armed, Escape drops the line instead of pausing. None of the three cells
    // opens, the level stays unpaused even though a pause menu is registered, and the listeners
    // hear "reset ".
    Key(kKeyEscape);
    KeyUp(kKeyShift);
    for (int col = 0; col < 3; ++col) {
        EXPECT_FALSE(Cell(0, col).Resolved()) << col;
    }
    EXPECT_EQ(Scene().paused, 0) << "the line went, not the level";
    EXPECT_EQ(listener.heard, "reset ");
}

TEST_F(SceneKeys, AShiftLineOpensWhenShiftGoesUp) {
    // The cursor moves to (0, 1) first, so the Shift line covers (0, 1) and (0, 2). Nothing opens
    // until Shift is released. Both cells are filled and the fill tool is the default, so no error
    // is counted.
    Key(kKeyArrowRight);
    KeyDown(kKeyShift);
    Key(kKeyArrowRight);
    EXPECT_FALSE(Cell(0, 1).Resolved());
    KeyUp(kKeyShift);
    EXPECT_TRUE(Cell(0, 1).Resolved());
    EXPECT_TRUE(Cell(0, 2).Resolved());
    EXPECT_EQ(Scene().counters.errors, 0);
}

TEST_F(SceneKeys, ABlockedBoardTakesNoKey) {
    Scene().counters.inputBlocked = 1;
    // A blocked board returns 0 from OnKeyDown, opens nothing and does not even show the keyboard
    // cursor.
    EXPECT_EQ(Scene().OnKeyDown(kKeySpace), 0);
    EXPECT_FALSE(Cell(0, 0).Resolved());
    EXPECT_FALSE(Scene().process.CursorShown());
}

}  // namespace
}  // namespace game::testing
