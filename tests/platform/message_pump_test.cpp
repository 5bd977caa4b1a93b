// The message pump on the headless platform: injected events reach TC_INPUT
// and the hooks with the engine's codes, in fullscreen through the window's
// screen-to-game conversion.
#include "engine/runtime/message_pump.h"

#include <gtest/gtest.h>

#include "engine/runtime/tc_input.h"
#include "engine/runtime/tc_window.h"
#include "tests/platform/headless_fixture.h"
#include "tests/platform/hook_recorder.h"

namespace TAV::testing {
namespace {

using testing::HookCall;
using Hook = HookCall::Hook;

// Mouse button codes share the key code space: the hook test below expects them on the KeyDown and
// KeyUp hooks with no text, and in TC_INPUT's per-code state.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

class MessagePumpTest : public ::testing::Test {
protected:
    // tcWINDOW points at the member before the window is created, so the pump's fullscreen mouse
    // conversion in these tests goes through this window.
    MessagePumpTest() {
        tcWINDOW = &window;
        window.create("pump");
    }
    // The window member is destroyed after this body runs, so clearing the global here keeps it
    // from pointing at a dead window.
    ~MessagePumpTest() override { tcWINDOW = nullptr; }

    // Members are built in declaration order and destroyed in reverse, so the headless platform
    // exists before the recorder, input and window and outlives them.
    testing::InstalledHeadlessPlatform desktop;
    testing::HookRecorder hooks;
    TC_INPUT input;
    TC_WINDOW window{{1024, 768}};
};

// One typing case: whether Shift goes down first, the key code injected, and the character
// expected from TC_INPUT and on the key's KeyDown hook.
struct TypingCase {
    bool shiftHeld;
    int key;
    char16_t typed;
};

class TypingTest : public MessagePumpTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, UsLayoutTextFollowsTheShiftMirror) {
    const TypingCase& typing = GetParam();
    // Shift is queued ahead of the key, so one pump handles both in order.
    if (typing.shiftHeld) {
        desktop->injectKeyDown(kKeyShift);
    }
    desktop->injectKeyDown(typing.key);
    pumpWindowMessages();
    EXPECT_EQ(input.typedCharacter(), typing.typed);
    // back() is the key's own KeyDown; the Shift press, when present, was recorded before it.
    EXPECT_EQ(hooks.calls().back(), (HookCall{Hook::KeyDown, typing.key, typing.typed}));
}

// Shift changes letters only: shifted '1' and Space type themselves, and key code 112 types no
// character, so its hook carries u'\0'.
INSTANTIATE_TEST_SUITE_P(Keys, TypingTest,
                         ::testing::Values(TypingCase{false, 'A', u'a'}, TypingCase{true, 'A', u'A'},
                                           TypingCase{true, 'Z', u'Z'}, TypingCase{false, '1', u'1'},
                                           TypingCase{true, '1', u'1'}, TypingCase{true, ' ', u' '},
                                           TypingCase{false, 112, u'\0'}),
                         [](const ::testing::TestParamInfo<TypingCase>& testCase) {
                             // Names are built from the case, such as ShiftKey65 for a shifted
                             // 'A', since parameter names may hold only letters, digits and
                             // underscores.
                             return std::string(testCase.param.shiftHeld ? "Shift" : "") + "Key" +
                                    std::to_string(testCase.param.key);
                         });

// Shift goes down and up before Q in the same pump, so the letter's case follows the event order
// rather than whether Shift was down at some point in the pump.
TEST_F(MessagePumpTest, ShiftReleasedTypesLowerCaseAgain) {
    desktop->injectKeyDown(kKeyShift);
    desktop->injectKeyUp(kKeyShift);
    desktop->injectKeyDown('Q');
    pumpWindowMessages();
    EXPECT_EQ(input.typedCharacter(), u'q');
}

// Text injected with the key replaces the character the pump would derive from it, so 'E' yields é
// rather than 'e'.
TEST_F(MessagePumpTest, TextGivenWithTheKeyWins) {
    desktop->injectKeyDown('E', u"\u00e9");
    pumpWindowMessages();
    EXPECT_EQ(input.typedText(), u"\u00e9");
}

// Six events in one pump: each fires its hook in queue order, released keys and buttons end at
// kKeyReleased, buttons left down stay kKeyPressed, and the queue is emptied.
TEST_F(MessagePumpTest, KeysAndButtonsFireTheHooksWithTheirCodes) {
    desktop->injectKeyDown('A');
    desktop->injectKeyUp('A');
    desktop->injectButtonDown(kLeftButton, {5, 6});
    desktop->injectButtonUp(kLeftButton, {5, 6});
    desktop->injectButtonDown(kRightButton, {5, 6});
    desktop->injectButtonDown(kMiddleButton, {5, 6});
    pumpWindowMessages();
    const std::vector<HookCall> expected{{Hook::KeyDown, 'A', u'a'},           {Hook::KeyUp, 'A', u'a'},
                                         {Hook::KeyDown, kLeftButton, u'\0'},  {Hook::KeyUp, kLeftButton, u'\0'},
                                         {Hook::KeyDown, kRightButton, u'\0'}, {Hook::KeyDown, kMiddleButton, u'\0'}};
    EXPECT_EQ(hooks.calls(), expected);
    EXPECT_EQ(input.state('A'), kKeyReleased);
    EXPECT_EQ(input.state(kLeftButton), kKeyReleased);
    EXPECT_EQ(input.state(kRightButton), kKeyPressed);
    EXPECT_EQ(input.state(kMiddleButton), kKeyPressed);
    EXPECT_EQ(desktop->pendingEvents(), 0u);
}

// Text with no key fires KeyDown with code 0, yet leaves lastKey at 0 and every key state, code 0
// included, at kKeyUp.
TEST_F(MessagePumpTest, TextWithoutKeyFiresKeyDownZeroAndTouchesNoKeyState) {
    desktop->injectText(u"\u00e9");
    pumpWindowMessages();
    EXPECT_EQ(input.typedText(), u"\u00e9");
    EXPECT_EQ(hooks.calls(), (std::vector<HookCall>{{Hook::KeyDown, 0, u'\u00e9'}}));
    EXPECT_EQ(input.lastKey(), 0);
    for (int code = 0; code < TC_INPUT::kKeyCount; ++code) {
        ASSERT_EQ(input.state(code), kKeyUp) << code;
    }
}

TEST_F(MessagePumpTest, WindowEventsReachTheirHooks) {
    desktop->injectActivate();
    desktop->injectDeactivate();
    desktop->injectCloseRequest();
    pumpWindowMessages();
    const std::vector<HookCall> expected{
        {Hook::Activate, 0, u'\0'}, {Hook::Deactivate, 0, u'\0'}, {Hook::Close, 0, u'\0'}};
    EXPECT_EQ(hooks.calls(), expected);
}

// In a window, client pixel coordinates pass through unchanged, and each move fires MouseMove with
// code 0.
TEST_F(MessagePumpTest, WindowedMouseMovesKeepClientPixels) {
    desktop->injectMouseMove({100, 200});
    pumpWindowMessages();
    EXPECT_EQ(input.position(), (TS_POINT{100, 200}));
    EXPECT_EQ(hooks.calls(), (std::vector<HookCall>{{Hook::MouseMove, 0, u'\0'}}));
}

// In fullscreen the two moves are the points expected to land on the corners (0, 0) and (1023,
// 767) of the 1024 by 768 game area; previousPosition keeps the first move once the second
// arrives.
TEST_F(MessagePumpTest, FullscreenMouseMovesAreInGamePixels) {
    window.applyMode(1024, 768, true, true);
    desktop->injectMouseMove({240, 0});
    desktop->injectMouseMove({1679, 1079});
    pumpWindowMessages();
    EXPECT_EQ(input.previousPosition(), (TS_POINT{0, 0}));
    EXPECT_EQ(input.position(), (TS_POINT{1023, 767}));
}

// Pumping marks the key pressed; endUpdate advances it, and the later pump with an empty queue
// leaves it at kKeyHeldFirst.
TEST_F(MessagePumpTest, EventsArriveInTheNextUpdateAsPressed) {
    desktop->injectKeyDown('A');
    pumpWindowMessages();
    EXPECT_TRUE(input.pressed('A'));
    input.endUpdate();
    pumpWindowMessages();
    EXPECT_EQ(input.state('A'), kKeyHeldFirst);
}

// With no TC_INPUT and no window set, the key event fires no hook, yet it is still taken off the
// queue and the close request still reaches its hook.
TEST(MessagePumpWithoutInput, WindowEventsStillReachTheirHooks) {
    testing::InstalledHeadlessPlatform desktop;
    testing::HookRecorder hooks;
    desktop->injectKeyDown('A');
    desktop->injectCloseRequest();
    pumpWindowMessages();
    EXPECT_EQ(hooks.calls(), (std::vector<HookCall>{{Hook::Close, 0, u'\0'}}));
    EXPECT_EQ(desktop->pendingEvents(), 0u);
}

}  // namespace
}  // namespace TAV::testing
