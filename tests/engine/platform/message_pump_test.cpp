// The message pump on the headless platform: injected events reach TC_INPUT
// and the hooks with the engine's codes, in fullscreen through the window's
// screen-to-game conversion.
#include "engine/runtime/message_pump.h"

#include <gtest/gtest.h>

#include "engine/runtime/tc_input.h"
#include "engine/runtime/tc_window.h"
#include "tests/engine/platform/headless_fixture.h"
#include "tests/engine/platform/hook_recorder.h"

namespace TAV::testing {
namespace {

using testing::HookCall;
using Hook = HookCall::Hook;

// Members are built in order: the headless platform is installed first, then the hook recorder,
// the input and a 1024 x 768 window. They are destroyed in reverse, so the platform is removed
// last.
class MessagePumpTest : public ::testing::Test {
protected:
    MessagePumpTest() {
        // tcWINDOW points at the member window for the pump's screen-to-game conversion, and is
        // nulled before that member is destroyed.
        tcWINDOW = &window;
        window.create("pump");
    }
    ~MessagePumpTest() override { tcWINDOW = nullptr; }

    testing::InstalledHeadlessPlatform desktop;
    testing::HookRecorder hooks;
    TC_INPUT input;
    TC_WINDOW window{{1024, 768}};
};

// Whether shift is down, the key code injected, and the character the input must then report as
// typed.
struct TypingCase {
    bool shiftHeld;
    int key;
    char16_t typed;
};

class TypingTest : public MessagePumpTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, UsLayoutTextFollowsTheShiftMirror) {
    const TypingCase& typing = GetParam();
    // Shift is injected as its own key-down before the key, so it is held when the key arrives.
    if (typing.shiftHeld) {
        desktop->injectKeyDown(kKeyShift);
    }
    desktop->injectKeyDown(typing.key);
    pumpWindowMessages();
    EXPECT_EQ(input.typedCharacter(), typing.typed);
    // The last hook call is the key's own KeyDown, and the typed character is already set when
    // that hook runs.
    EXPECT_EQ(hooks.calls().back(), (HookCall{Hook::KeyDown, typing.key, typing.typed}));
}

// Letters follow shift, so 'A' gives 'a' or 'A'. '1' and ' ' type themselves either way, and key
// 112 types nothing.
INSTANTIATE_TEST_SUITE_P(Keys, TypingTest,
                         ::testing::Values(TypingCase{false, 'A', u'a'}, TypingCase{true, 'A', u'A'},
                                           TypingCase{true, 'Z', u'Z'}, TypingCase{false, '1', u'1'},
                                           TypingCase{true, '1', u'1'}, TypingCase{true, ' ', u' '},
                                           TypingCase{false, 112, u'\0'}),
                         [](const ::testing::TestParamInfo<TypingCase>& testCase) {
                             // Names each case by shift and decimal key code, such as ShiftKey65,
                             // which keeps every generated name unique.
                             return std::string(testCase.param.shiftHeld ? "Shift" : "") + "Key" +
                                    std::to_string(testCase.param.key);
                         });

TEST_F(MessagePumpTest, ShiftReleasedTypesLowerCaseAgain) {
    // The shift key-up before 'Q' returns typing to lower case.
    desktop->injectKeyDown(kKeyShift);
    desktop->injectKeyUp(kKeyShift);
    desktop->injectKeyDown('Q');
    pumpWindowMessages();
    EXPECT_EQ(input.typedCharacter(), u'q');
}

TEST_F(MessagePumpTest, TextGivenWithTheKeyWins) {
    // Text injected with the key replaces the text the key code alone would produce.
    desktop->injectKeyDown('E', u"\u00e9");
    pumpWindowMessages();
    EXPECT_EQ(input.typedText(), u"\u00e9");
}

TEST_F(MessagePumpTest, KeysAndButtonsFireTheHooksWithTheirCodes) {
    desktop->injectKeyDown('A');
    desktop->injectKeyUp('A');
    desktop->injectButtonDown(kMouseLeft, {5, 6});
    desktop->injectButtonUp(kMouseLeft, {5, 6});
    desktop->injectButtonDown(kMouseRight, {5, 6});
    desktop->injectButtonDown(kMouseMiddle, {5, 6});
    pumpWindowMessages();
    // Each key and button fires KeyDown or KeyUp with its own code. Buttons carry no typed
    // character, while 'A' reports 'a' for both its down and its up.
    const std::vector<HookCall> expected{{Hook::KeyDown, 'A', u'a'},          {Hook::KeyUp, 'A', u'a'},
                                         {Hook::KeyDown, kMouseLeft, u'\0'},  {Hook::KeyUp, kMouseLeft, u'\0'},
                                         {Hook::KeyDown, kMouseRight, u'\0'}, {Hook::KeyDown, kMouseMiddle, u'\0'}};
    EXPECT_EQ(hooks.calls(), expected);
    // A key that went down and up within one pump ends released. Right and middle were never
    // released, so they stay pressed, and the queue is drained.
    EXPECT_EQ(input.state('A'), kKeyReleased);
    EXPECT_EQ(input.state(kMouseLeft), kKeyReleased);
    EXPECT_EQ(input.state(kMouseRight), kKeyPressed);
    EXPECT_EQ(input.state(kMouseMiddle), kKeyPressed);
    EXPECT_EQ(desktop->pendingEvents(), 0u);
}

TEST_F(MessagePumpTest, TextWithoutKeyFiresKeyDownZeroAndTouchesNoKeyState) {
    desktop->injectText(u"\u00e9");
    pumpWindowMessages();
    EXPECT_EQ(input.typedText(), u"\u00e9");
    // Text with no key arrives as a KeyDown with code 0 that carries the character. No key code,
    // including 0, changes state.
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

TEST_F(MessagePumpTest, WindowedMouseMovesKeepClientPixels) {
    desktop->injectMouseMove({100, 200});
    pumpWindowMessages();
    // In windowed mode, client pixels are game pixels and pass through unchanged.
    EXPECT_EQ(input.position(), (TS_POINT{100, 200}));
    EXPECT_EQ(hooks.calls(), (std::vector<HookCall>{{Hook::MouseMove, 0, u'\0'}}));
}

TEST_F(MessagePumpTest, FullscreenMouseMovesAreInGamePixels) {
    window.applyMode(1024, 768, true, true);
    // In fullscreen, client (240, 0) maps to the game's (0, 0), and (1679, 1079) maps to its last
    // pixel (1023, 767). The picture starts 240 pixels in and is scaled to 1024 x 768;
    // previousPosition holds the first move's result.
    desktop->injectMouseMove({240, 0});
    desktop->injectMouseMove({1679, 1079});
    pumpWindowMessages();
    EXPECT_EQ(input.previousPosition(), (TS_POINT{0, 0}));
    EXPECT_EQ(input.position(), (TS_POINT{1023, 767}));
}

// A button place: its name for the test label, the window mode, the client point injected and the
// game point expected.
struct PressPlace {
    const char* name;
    bool fullscreen;
    TS_POINT client;
    TS_POINT game;
};

class PressPlaceTest : public MessagePumpTest, public ::testing::WithParamInterface<PressPlace> {};

// A press or release puts the pointer where it happened, with no move of its
// own before it, so the one who hears it reads the right place.
TEST_P(PressPlaceTest, AButtonCarriesItsPositionToTheInput) {
    window.applyMode(1024, 768, GetParam().fullscreen, true);
    // mouseMove sets a known earlier position, and any hook calls it causes are cleared before the
    // press.
    input.mouseMove(5, 5);
    hooks.clear();
    desktop->injectButtonDown(kMouseLeft, GetParam().client);
    pumpWindowMessages();
    EXPECT_EQ(input.position(), GetParam().game);
    // The press set the position without a move of its own, so the previous position is still the
    // earlier (5, 5).
    EXPECT_EQ(input.previousPosition(), (TS_POINT{5, 5}));
    EXPECT_EQ(hooks.calls(), (std::vector<HookCall>{{Hook::KeyDown, kMouseLeft, u'\0'}}));
    // Moved away again, so the release must bring the position back by itself.
    input.mouseMove(7, 7);
    hooks.clear();
    desktop->injectButtonUp(kMouseLeft, GetParam().client);
    pumpWindowMessages();
    EXPECT_EQ(input.position(), GetParam().game);
    EXPECT_EQ(hooks.calls(), (std::vector<HookCall>{{Hook::KeyUp, kMouseLeft, u'\0'}}));
}

// The fullscreen point is the same client (240, 0) that maps to the game's top-left corner in the
// move test.
INSTANTIATE_TEST_SUITE_P(Pump, PressPlaceTest,
                         ::testing::Values(PressPlace{"Windowed", false, {300, 200}, {300, 200}},
                                           PressPlace{"Fullscreen", true, {240, 0}, {0, 0}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MessagePumpTest, EventsArriveInTheNextUpdateAsPressed) {
    desktop->injectKeyDown('A');
    pumpWindowMessages();
    EXPECT_TRUE(input.pressed('A'));
    // endUpdate ages the key; a pump with no new events then finds it held for its first frame.
    input.endUpdate();
    pumpWindowMessages();
    EXPECT_EQ(input.state('A'), kKeyHeldFirst);
}

// No TC_INPUT exists here. The key event is taken from the queue without firing KeyDown, while the
// close request still reaches its hook.
TEST(MessagePumpWithoutInput, WindowEventsStillReachTheirHooks) {
    testing::InstalledHeadlessPlatform desktop;
    testing::HookRecorder hooks;
    desktop->injectKeyDown('A');
    desktop->injectCloseRequest();
    pumpWindowMessages();
    EXPECT_EQ(hooks.calls(), (std::vector<HookCall>{{Hook::Close, 0, u'\0'}}));
    EXPECT_EQ(desktop->pendingEvents(), 0u);
}

TEST_F(MessagePumpTest, AnExposureOrAFocusChangeAsksForARepaintAndInputDoesNot) {
    desktop->injectMouseMove({10, 10});
    desktop->injectButtonDown(kMouseLeft, {10, 10});
    // A move and a press count as two messages and ask for no repaint.
    const PumpedMessages inputOnly = pumpWindowMessages();
    EXPECT_EQ(inputOnly.count, 2);
    EXPECT_FALSE(inputOnly.repaint);
    // Expose, activate and deactivate are each injected alone and pumped; each counts as one
    // message that asks for a repaint.
    for (auto inject : {&platform::HeadlessPlatform::injectExpose, &platform::HeadlessPlatform::injectActivate,
                        &platform::HeadlessPlatform::injectDeactivate}) {
        ((*desktop).*inject)();
        const PumpedMessages pumped = pumpWindowMessages();
        EXPECT_EQ(pumped.count, 1);
        EXPECT_TRUE(pumped.repaint);
    }
    // With the queue empty, the pump counts nothing.
    EXPECT_EQ(pumpWindowMessages().count, 0);
}

}  // namespace
}  // namespace TAV::testing
