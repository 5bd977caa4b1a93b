// The SDL platform with a real window (SDL's offscreen driver or Xvfb): the
// client area, SDL's events in the engine's terms and the GL 3.3 core context.
// Never shows a message box: under a virtual display nobody can close it.
#include "engine/platform/sdl_platform.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/sdl_key_table.h"

namespace TAV::testing {
namespace {

using platform::Event;

// One case pairs an SDL scancode with the engine code the table must give back; a code of 0 means
// the engine has no code for that key, as for Caps Lock and Minus below.
struct KeyCase {
    SDL_Scancode scancode;
    int code;
};

class KeyTableTest : public ::testing::TestWithParam<KeyCase> {};

// Each case checks one table lookup on its own, with no window or event queue involved.
TEST_P(KeyTableTest, ScancodeMapsToTheEngineCode) {
    EXPECT_EQ(platform::engineKeyFromScancode(GetParam().scancode), GetParam().code);
}

// Letters and digits come back as their upper-case character codes ('A' 65, 'Z' 90, '0' 48, '9'
// 57), both Shift keys share 16, F1 and F12 give 112 and 123, and the two unlisted keys give 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTableTest,
    ::testing::Values(KeyCase{SDL_SCANCODE_BACKSPACE, 8}, KeyCase{SDL_SCANCODE_TAB, 9},
                      KeyCase{SDL_SCANCODE_RETURN, 13}, KeyCase{SDL_SCANCODE_LSHIFT, 16},
                      KeyCase{SDL_SCANCODE_RSHIFT, 16}, KeyCase{SDL_SCANCODE_RCTRL, 17},
                      KeyCase{SDL_SCANCODE_ESCAPE, 27}, KeyCase{SDL_SCANCODE_SPACE, 32}, KeyCase{SDL_SCANCODE_END, 35},
                      KeyCase{SDL_SCANCODE_HOME, 36}, KeyCase{SDL_SCANCODE_LEFT, 37}, KeyCase{SDL_SCANCODE_UP, 38},
                      KeyCase{SDL_SCANCODE_RIGHT, 39}, KeyCase{SDL_SCANCODE_DOWN, 40}, KeyCase{SDL_SCANCODE_INSERT, 45},
                      KeyCase{SDL_SCANCODE_DELETE, 46}, KeyCase{SDL_SCANCODE_0, 48}, KeyCase{SDL_SCANCODE_1, 49},
                      KeyCase{SDL_SCANCODE_9, 57}, KeyCase{SDL_SCANCODE_A, 65}, KeyCase{SDL_SCANCODE_Z, 90},
                      KeyCase{SDL_SCANCODE_F1, 112}, KeyCase{SDL_SCANCODE_F12, 123}, KeyCase{SDL_SCANCODE_CAPSLOCK, 0},
                      KeyCase{SDL_SCANCODE_MINUS, 0}));

// The engine codes for the buttons are bits, so left, right and middle give 1, 2 and 4; an extra
// button such as X1 has no engine code and gives 0.
TEST(MouseButtonTable, ButtonsAreOneTwoAndFour) {
    EXPECT_EQ(platform::engineKeyFromMouseButton(SDL_BUTTON_LEFT), 1);
    EXPECT_EQ(platform::engineKeyFromMouseButton(SDL_BUTTON_RIGHT), 2);
    EXPECT_EQ(platform::engineKeyFromMouseButton(SDL_BUTTON_MIDDLE), 4);
    EXPECT_EQ(platform::engineKeyFromMouseButton(SDL_BUTTON_X1), 0);
}

// Every test opens its own real 1024x768 windowed SDL window; if creation fails, the ASSERT in
// SetUp stops the test before its body runs.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sdl.createWindow("Picture Cross test", {1024, 768, false, std::nullopt}));
        // Empties the queue of whatever the window creation left there, so that a test's first
        // pollEvent returns the event the test pushed itself.
        drainEvents();
    }

    // Polls until pollEvent reports an empty queue, throwing each translated event away.
    void drainEvents() {
        Event ignored;
        while (sdl.pollEvent(ignored)) {
        }
    }

    // Builds a key event the way SDL would deliver it: the pressed state follows the event type,
    // and the key symbol is taken from the scancode through the current keyboard layout. A failed
    // ASSERT here ends only this helper, not the calling test.
    static void pushKey(Uint32 type, SDL_Scancode scancode) {
        SDL_Event key{};
        key.type = type;
        key.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        key.key.keysym.scancode = scancode;
        key.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        ASSERT_EQ(SDL_PushEvent(&key), 1);
    }

    // Copies at most the buffer size minus one byte, so the zero-filled event always keeps a
    // terminating NUL even for long input.
    static void pushText(const char* utf8) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        std::strncpy(text.text.text, utf8, sizeof(text.text.text) - 1);
        ASSERT_EQ(SDL_PushEvent(&text), 1);
    }

    platform::SdlPlatform sdl;
};

TEST_F(SdlWindowTest, ClientAreaHasTheRequestedSize) {
    // windowSize reports the client area, which has to match the 1024x768 asked for in SetUp.
    EXPECT_EQ(sdl.windowSize(), (TS_POINT{1024, 768}));
}

// The desktop size is checked first because a zero size would make the fullscreen comparison
// meaningless; going back to windowed has to restore the requested 1024x768.
TEST_F(SdlWindowTest, FullscreenCoversTheDesktopAndWindowedComesBack) {
    const TS_POINT desktop = sdl.desktopSize();
    ASSERT_GT(desktop.x, 0);
    sdl.applyWindowMode({1024, 768, true, std::nullopt});
    EXPECT_EQ(sdl.windowSize(), desktop);
    sdl.applyWindowMode({1024, 768, false, std::nullopt});
    EXPECT_EQ(sdl.windowSize(), (TS_POINT{1024, 768}));
}

// The kept place reads as left, top, right, bottom: 40..840 by 30..630 gives an 800x600 client, so
// the kept place wins over the mode's 1024x768. In fullscreen no placement is reported.
TEST_F(SdlWindowTest, AKeptPlaceIsTakenAndReportedBackAndNotInFullscreen) {
    const platform::Rect kept{40, 30, 840, 630};
    sdl.applyWindowMode({1024, 768, false, kept});
    EXPECT_EQ(sdl.windowSize(), (TS_POINT{800, 600}));
    EXPECT_EQ(sdl.windowPlacement(), kept);
    EXPECT_FALSE(sdl.displayBounds().empty());
    sdl.applyWindowMode({1024, 768, true, kept});
    EXPECT_EQ(sdl.windowPlacement(), std::nullopt);
}

// The key press and its text reach SDL as two separate events; pollEvent folds the text into the
// KeyDown, so the second poll yields the KeyUp rather than a Text event. The key code stays 'A'
// while the text is lower-case.
TEST_F(SdlWindowTest, KeyDownCarriesTheTextOfItsTextEvent) {
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
    pushText("a");
    pushKey(SDL_KEYUP, SDL_SCANCODE_A);
    Event event;
    ASSERT_TRUE(sdl.pollEvent(event));
    EXPECT_EQ(event.type, Event::Type::KeyDown);
    EXPECT_EQ(event.key, 'A');
    EXPECT_EQ(event.text, u"a");
    ASSERT_TRUE(sdl.pollEvent(event));
    EXPECT_EQ(event.type, Event::Type::KeyUp);
    EXPECT_EQ(event.key, 'A');
}

// Text with no key-down before it, and text after a key the engine has no code for, each come out
// as a Text event of their own. The unmapped key-down produces no event, so the two polls see only
// the two texts.
TEST_F(SdlWindowTest, TextOfKeysWithoutEngineCodeTravelsAlone) {
    pushText("\xc3\xa9");                      // é with no key-down at all
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_MINUS);  // a key the engine has no code for
    pushText("-");
    Event event;
    ASSERT_TRUE(sdl.pollEvent(event));
    EXPECT_EQ(event.type, Event::Type::Text);
    EXPECT_EQ(event.text, u"\u00e9");
    ASSERT_TRUE(sdl.pollEvent(event));
    EXPECT_EQ(event.type, Event::Type::Text);
    EXPECT_EQ(event.text, u"-");
}

// The right button has to arrive as engine code 2 with its client position copied. A window close
// event becomes a CloseRequest only and leaves the window open at its size.
TEST_F(SdlWindowTest, ButtonsAndCloseRequestsArriveInEngineTerms) {
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.x = 12;
    button.button.y = 34;
    ASSERT_EQ(SDL_PushEvent(&button), 1);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&close), 1);

    Event event;
    ASSERT_TRUE(sdl.pollEvent(event));
    EXPECT_EQ(event.type, Event::Type::ButtonDown);
    EXPECT_EQ(event.key, 2);
    EXPECT_EQ(event.position, (TS_POINT{12, 34}));
    ASSERT_TRUE(sdl.pollEvent(event));
    EXPECT_EQ(event.type, Event::Type::CloseRequest);
    EXPECT_EQ(sdl.windowSize(), (TS_POINT{1024, 768}));
}

TEST_F(SdlWindowTest, GLContextIsCurrentAndAtLeast33Core) {
    ASSERT_TRUE(sdl.createGLContext());
    ASSERT_NE(SDL_GL_GetCurrentContext(), nullptr);
    GLint major = 0;
    GLint minor = 0;
    GLint profile = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_GE(major * 10 + minor, 33);
    EXPECT_NE(profile & GL_CONTEXT_CORE_PROFILE_BIT, 0);
    EXPECT_EQ(sdl.drawableSize(), (TS_POINT{1024, 768}));
    sdl.swapBuffers();
}

}  // namespace
}  // namespace TAV::testing
