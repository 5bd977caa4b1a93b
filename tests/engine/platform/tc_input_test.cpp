// TC_INPUT: key-state ageing, the Shift mirror, the typed text and the hooks.
#include "engine/runtime/tc_input.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/hook_recorder.h"

namespace TAV::testing {
namespace {

using testing::HookCall;
using Hook = HookCall::Hook;

constexpr int kKeyA = letterKey('A');

// The recorder is declared first, so it is constructed before the input and destroyed after it,
// and it sees every hook call the input makes.
class InputTest : public ::testing::Test {
protected:
    testing::HookRecorder hooks;
    TC_INPUT input;
};

// The first update reads 1 (pressed), and each endUpdate then ages the count: update 1 gives 2 and
// update 124 gives 2+123=125. Update 125 gives 2+124%124=2, so a held key wraps from 125 back to 2
// and never reads as a fresh press again.
TEST_F(InputTest, HeldKeyCountsUpdatesAndWrapsFrom125To2) {
    input.keyDown(kKeyA);
    for (int update = 0; update < 200; ++update) {
        const int expected = update == 0 ? 1 : 2 + (update - 1) % 124;
        ASSERT_EQ(input.state(kKeyA), expected) << "update " << update;
        input.endUpdate();
    }
}

// A press and a release within one update read as released and not pressed. One endUpdate moves
// the key to kKeyUp, and further updates leave it there.
TEST_F(InputTest, PressAndReleaseBetweenUpdatesShowsReleasedOnce) {
    input.keyDown(kKeyA);
    input.keyUp(kKeyA);
    EXPECT_TRUE(input.released(kKeyA));
    EXPECT_FALSE(input.pressed(kKeyA));
    input.endUpdate();
    EXPECT_EQ(input.state(kKeyA), kKeyUp);
    input.endUpdate();
    EXPECT_EQ(input.state(kKeyA), kKeyUp);
}

// Each extra keyDown with no keyUp in between, as auto-repeat sends, adds one to the count: three
// downs give 3, and ageing then gives 4.
TEST_F(InputTest, AutoRepeatCountsUpWithinOneUpdate) {
    input.keyDown(kKeyA);
    input.keyDown(kKeyA);
    input.keyDown(kKeyA);
    EXPECT_EQ(input.state(kKeyA), 3);
    input.endUpdate();
    EXPECT_EQ(input.state(kKeyA), 4);
}

// The Caps Lock slot copies Shift's press and release but is not aged: after two updates Shift
// reads 3 while the Caps Lock slot still reads kKeyPressed. Both slots fall to kKeyUp together
// after the release.
TEST_F(InputTest, ShiftIsMirroredInTheCapsLockSlotWhichDoesNotAge) {
    input.keyDown(kKeyShift);
    EXPECT_EQ(input.state(kKeyShift), kKeyPressed);
    EXPECT_EQ(input.state(kKeyCapsLock), kKeyPressed);
    input.endUpdate();
    input.endUpdate();
    EXPECT_EQ(input.state(kKeyShift), 3);
    EXPECT_EQ(input.state(kKeyCapsLock), kKeyPressed);
    input.keyUp(kKeyShift);
    EXPECT_EQ(input.state(kKeyShift), kKeyReleased);
    EXPECT_EQ(input.state(kKeyCapsLock), kKeyReleased);
    input.endUpdate();
    EXPECT_EQ(input.state(kKeyShift), kKeyUp);
    EXPECT_EQ(input.state(kKeyCapsLock), kKeyUp);
}

// The typed character, the typed text and the last key hold for a single update; endUpdate clears
// them to '\0', empty text and 0.
TEST_F(InputTest, TypedTextAndLastKeyLastOneUpdate) {
    input.keyDown(kKeyA, u"a");
    EXPECT_EQ(input.typedCharacter(), u'a');
    EXPECT_EQ(input.lastKey(), kKeyA);
    input.endUpdate();
    EXPECT_EQ(input.typedCharacter(), u'\0');
    EXPECT_EQ(input.typedText(), u"");
    EXPECT_EQ(input.lastKey(), 0);
}

// Enter with "\r" counts as a control key: it becomes the last key but does not replace the text
// typed before it.
TEST_F(InputTest, ControlKeysLeaveTheTypedTextAlone) {
    input.keyDown(kKeyA, u"a");
    input.keyDown(kKeyEnter, u"\r");
    EXPECT_EQ(input.typedText(), u"a");
    EXPECT_EQ(input.lastKey(), kKeyEnter);
}

// Text longer than six characters keeps only its first six, and the next keyDown with text
// replaces the stored text instead of adding to it.
TEST_F(InputTest, TypedTextKeepsAtMostSixCharacters) {
    input.keyDown(kKeyA, u"abcdefgh");
    EXPECT_EQ(input.typedText(), u"abcdef");
    input.keyDown(kKeyA, u"b");
    EXPECT_EQ(input.typedText(), u"b");
}

// The control keys are Backspace, Enter, Shift, Ctrl, Escape, End, Home, the arrows, Insert and
// Delete; Tab (9), Caps Lock (20), Space, digits, letters and F1 are not.
TEST(InputControlKeys, OnlyTheListedKeysAreControlKeys) {
    for (int code : {8, 13, 16, 17, 27, 35, 36, 37, 38, 39, 40, 45, 46}) {
        EXPECT_TRUE(TC_INPUT::isControlKey(code)) << code;
    }
    for (int code : {0, 1, 9, 20, 32, 48, 65, 112}) {
        EXPECT_FALSE(TC_INPUT::isControlKey(code)) << code;
    }
}

// Each hook gets the key code plus the current typed character. That character stays 'a' until
// endUpdate, so the KeyUp and MouseMove calls carry it as well; MouseMove passes 0 as its key.
TEST_F(InputTest, HooksReceiveTheKeyCodes) {
    input.keyDown(kKeyA, u"a");
    input.keyUp(kKeyA);
    input.mouseMove(10, 20);
    const std::vector<HookCall> expected{
        {Hook::KeyDown, kKeyA, u'a'}, {Hook::KeyUp, kKeyA, u'a'}, {Hook::MouseMove, 0, u'a'}};
    EXPECT_EQ(hooks.calls(), expected);
}

// Each move keeps the position it replaces, and the global tcMOUSE_POSITION points straight at the
// input's own position.
TEST_F(InputTest, MouseMoveKeepsThePreviousPosition) {
    input.mouseMove(10, 20);
    input.mouseMove(30, 40);
    EXPECT_EQ(input.position(), (TS_POINT{30, 40}));
    EXPECT_EQ(input.previousPosition(), (TS_POINT{10, 20}));
    EXPECT_EQ(tcMOUSE_POSITION, &input.position());
}

// A code below 0 or above 255 leaves a message containing "outside 0..255" in lastError and is
// dropped: its state reads kKeyUp, no text is stored and no hook is called.
TEST_F(InputTest, CodesOutsideTheTableAreReportedAndIgnored) {
    for (int code : {-1, 256, 100000}) {
        lastError.clear();
        input.keyDown(code, u"x");
        input.keyUp(code);
        EXPECT_NE(lastError.find("outside 0..255"), std::string::npos) << code;
        EXPECT_EQ(input.state(code), kKeyUp);
    }
    EXPECT_EQ(input.typedCharacter(), u'\0');
    EXPECT_TRUE(hooks.calls().empty());
}

// Building a TC_INPUT publishes it in tcINPUT and its position in tcMOUSE_POSITION; destroying it
// sets both back to null.
TEST(InputPublication, TheInstanceIsPublishedWhileItLives) {
    {
        TC_INPUT input;
        EXPECT_EQ(tcINPUT, &input);
        EXPECT_EQ(tcMOUSE_POSITION, &input.position());
    }
    EXPECT_EQ(tcINPUT, nullptr);
    EXPECT_EQ(tcMOUSE_POSITION, nullptr);
}

}  // namespace
}  // namespace TAV::testing
