// TC_WINDOW on the headless platform: the fit of the game picture in
// fullscreen and in a window the player resized (scale, offset, cursor
// confinement), screen-to-game conversion and mode changes.
#include "engine/runtime/tc_window.h"

#include <gtest/gtest.h>

#include "engine/runtime/hooks.h"
#include "tests/engine/platform/headless_fixture.h"

namespace TAV::testing {
namespace {

using platform::Rect;

// One case gives the desktop and game sizes, the expected scale, offset and cursor confinement,
// and the game points expected at the picture's top-left corner and at the far corner.
struct FitCase {
    TS_POINT desktop;
    TS_POINT mode;
    float scale;
    TS_VECTOR2 offset;
    std::optional<Rect> cursorArea;
    TS_POINT gameOfOffsetCorner;
    TS_POINT gameOfFarCorner;  // the last desktop pixel inside the picture
};

// The fixture installs a headless platform for the length of each test, and the test sets its
// desktop size.
class FullscreenFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    testing::InstalledHeadlessPlatform desktop;
};

// Creates the window, then switches to fullscreen; the last argument true asks for the desktop
// resolution, and FullscreenWithoutDesktopResolutionKeepsClientPixels shows the picture is not
// scaled when it is false.
TEST_P(FullscreenFitTest, PictureIsScaledCentredAndTheCursorKeptOnIt) {
    const FitCase& fit = GetParam();
    desktop->setDesktopSize(fit.desktop);
    TC_WINDOW window(fit.mode);
    ASSERT_EQ(window.create("fit"), 1);
    window.applyMode(fit.mode.x, fit.mode.y, true, true);

    EXPECT_FLOAT_EQ(window.pictureScale(), fit.scale);
    EXPECT_FLOAT_EQ(window.pictureOffset().x, fit.offset.x);
    EXPECT_FLOAT_EQ(window.pictureOffset().y, fit.offset.y);
    EXPECT_EQ(desktop->cursorArea(), fit.cursorArea);
    // The expected offsets are whole pixels, so truncating them to int loses nothing.
    const TS_POINT corner{static_cast<int>(fit.offset.x), static_cast<int>(fit.offset.y)};
    EXPECT_EQ(window.screenToGame(corner), fit.gameOfOffsetCorner);
    // The far corner mirrors the offset from the desktop's last pixel: on 1920x1080 it is
    // (1919-240, 1079-0) = (1679, 1079).
    const TS_POINT farCorner{fit.desktop.x - 1 - corner.x, fit.desktop.y - 1 - corner.y};
    EXPECT_EQ(window.screenToGame(farCorner), fit.gameOfFarCorner);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, FullscreenFitTest,
    ::testing::Values(
        FitCase{{1920, 1080}, {1024, 768}, 1.40625f, {240, 0}, Rect{240, 0, 1680, 1080}, {0, 0}, {1023, 767}},
        FitCase{{1280, 1024}, {1024, 768}, 1.25f, {0, 32}, Rect{0, 32, 1280, 992}, {0, 0}, {1023, 767}},
        FitCase{{1024, 768}, {1024, 768}, 1.0f, {0, 0}, std::nullopt, {0, 0}, {1023, 767}},
        FitCase{{800, 600}, {1024, 768}, 0.78125f, {0, 0}, Rect{0, 0, 800, 600}, {0, 0}, {1022, 766}}),
    [](const ::testing::TestParamInfo<FitCase>& testCase) {
        // Names each case after its desktop, for example Desktop1920x1080.
        return "Desktop" + std::to_string(testCase.param.desktop.x) + "x" + std::to_string(testCase.param.desktop.y);
    });

// A window the player resized or maximised: the picture is fitted whole and
// centred, the game's bars fill the rest, and the pointer maps through the
// same transform: the client centre is the game's centre, a point on a bar
// lies outside the game's 1024x768.
struct ResizedCase {
    TS_POINT client;
    float scale;
    TS_VECTOR2 offset;
    TS_POINT barPoint;  // a client point on a bar (or the corner when none)
    // The game point expected for barPoint; on a bar it lies outside 0..1023 by 0..767.
    TS_POINT gameOfBarPoint;
};

class ResizedWindowFitTest : public ::testing::TestWithParam<ResizedCase> {
protected:
    testing::InstalledHeadlessPlatform desktop;
};

// The client is resized on the platform after applyMode, so the window has to pick up the new size
// and refit with no further mode change.
TEST_P(ResizedWindowFitTest, PictureAndPointerFollowTheClientArea) {
    const ResizedCase& fit = GetParam();
    TC_WINDOW window({1024, 768});
    ASSERT_EQ(window.create("resized"), 1);
    window.applyMode(1024, 768, false, true);
    desktop->setClientSize(fit.client);

    EXPECT_EQ(window.displaySize(), fit.client);
    EXPECT_FLOAT_EQ(window.pictureScale(), fit.scale);
    EXPECT_FLOAT_EQ(window.pictureOffset().x, fit.offset.x);
    EXPECT_FLOAT_EQ(window.pictureOffset().y, fit.offset.y);
    // Whatever the client size, its centre has to map to the centre of the 1024x768 game.
    EXPECT_EQ(window.screenToGame({fit.client.x / 2, fit.client.y / 2}), (TS_POINT{512, 384}));
    EXPECT_EQ(window.screenToGame(fit.barPoint), fit.gameOfBarPoint);
    EXPECT_FALSE(desktop->cursorArea().has_value()) << "a window never holds the cursor";
}

// 1600x900 gives min(1.5625, 1.171875), a picture 1200 wide and an offset of 200; the bar point at
// x 100 gives (100-200)/1.171875 = -85.3, expected as -86, so the conversion rounds down and does
// not truncate. 3840x2160 gives (3500-480)/2.8125 = 1073.8, which becomes 1073.
INSTANTIATE_TEST_SUITE_P(Clients, ResizedWindowFitTest,
                         ::testing::Values(ResizedCase{{2048, 1536}, 2.0f, {0, 0}, {0, 0}, {0, 0}},
                                           ResizedCase{{1600, 900}, 1.171875f, {200, 0}, {100, 450}, {-86, 384}},
                                           ResizedCase{{1024, 1000}, 1.0f, {0, 116}, {512, 50}, {512, -66}},
                                           ResizedCase{{3840, 2160}, 2.8125f, {480, 0}, {3500, 10}, {1073, 3}},
                                           ResizedCase{{512, 384}, 0.5f, {0, 0}, {511, 383}, {1022, 766}}),
                         [](const ::testing::TestParamInfo<ResizedCase>& testCase) {
                             return "Client" + std::to_string(testCase.param.client.x) + "x" +
                                    std::to_string(testCase.param.client.y);
                         });

// The window starts at 1024x768 and is not created until a test calls create.
class WindowTest : public ::testing::Test {
protected:
    testing::InstalledHeadlessPlatform desktop;
    TC_WINDOW window{{1024, 768}};
};

// create returns 1 and opens a window with the current mode, 1024x768 windowed, under the given
// title.
TEST_F(WindowTest, CreateOpensTheWindowInTheCurrentMode) {
    EXPECT_EQ(window.create("Picture Cross"), 1);
    EXPECT_TRUE(window.exists());
    EXPECT_TRUE(desktop->windowCreated());
    EXPECT_EQ(desktop->windowTitle(), "Picture Cross");
    EXPECT_EQ(desktop->windowMode().width, 1024);
    EXPECT_EQ(desktop->windowMode().height, 768);
    EXPECT_FALSE(desktop->windowMode().fullscreen);
    EXPECT_EQ(window.desktopSize(), platform::HeadlessPlatform::kDefaultDesktopSize);
}

// Back in windowed mode the confinement is released and the 1024x768 client maps 1:1, so (240,0)
// stays (240,0); in the fullscreen fit that point would be the picture's top-left corner.
TEST_F(WindowTest, WindowedModeFreesTheCursorAndKeepsClientPixels) {
    window.create("modes");
    window.applyMode(1024, 768, true, true);
    ASSERT_TRUE(desktop->cursorArea().has_value());
    window.applyMode(1024, 768, false, true);
    EXPECT_FALSE(desktop->cursorArea().has_value());
    EXPECT_FALSE(desktop->windowMode().fullscreen);
    EXPECT_EQ(window.screenToGame({240, 0}), (TS_POINT{240, 0}));
}

// Fullscreen at the mode's own resolution does no fitting, so client points pass through
// unchanged.
TEST_F(WindowTest, FullscreenWithoutDesktopResolutionKeepsClientPixels) {
    window.create("modes");
    window.applyMode(1024, 768, true, false);
    EXPECT_EQ(window.screenToGame({240, 0}), (TS_POINT{240, 0}));
}

// A zero or negative dimension puts "refused" into lastError and leaves the window's size and its
// earlier 1.40625 fullscreen fit as they were.
TEST_F(WindowTest, EmptyModeIsRefusedAndTheWindowKeepsItsMode) {
    window.create("modes");
    window.applyMode(1024, 768, true, true);
    for (const TS_POINT bad : {TS_POINT{0, 768}, TS_POINT{1024, 0}, TS_POINT{-5, -5}}) {
        lastError.clear();
        window.applyMode(bad.x, bad.y, true, true);
        EXPECT_NE(lastError.find("refused"), std::string::npos);
        EXPECT_EQ(window.size(), (TS_POINT{1024, 768}));
        EXPECT_FLOAT_EQ(window.pictureScale(), 1.40625f);
    }
}

// A 0x0 desktop makes the scale fall back to 1.0, with unchanged coordinates and no cursor
// confinement.
TEST(WindowUnknownDesktop, FullscreenWithoutADesktopSizeDoesNotDivideByZero) {
    testing::InstalledHeadlessPlatform desktop;
    desktop->setDesktopSize({0, 0});
    TC_WINDOW window({1024, 768});
    window.create("no desktop");
    window.applyMode(1024, 768, true, true);
    EXPECT_FLOAT_EQ(window.pictureScale(), 1.0f);
    EXPECT_EQ(window.screenToGame({10, 20}), (TS_POINT{10, 20}));
    EXPECT_FALSE(desktop->cursorArea().has_value());
}

// The cursor, title and message box calls are passed on to the platform; the headless platform
// only records message boxes.
TEST_F(WindowTest, CursorTitleAndMessageBoxGoToThePlatform) {
    window.create("first");
    window.showCursor(false);
    EXPECT_FALSE(desktop->cursorVisible());
    EXPECT_FALSE(window.cursorVisible());
    window.setTitle("second");
    EXPECT_EQ(desktop->windowTitle(), "second");
    window.messageBox("Warning", "No sound device");
    ASSERT_EQ(desktop->messageBoxes().size(), 1u);
    EXPECT_EQ(desktop->messageBoxes()[0].caption, "Warning");
    EXPECT_EQ(desktop->messageBoxes()[0].text, "No sound device");
}

// A platform whose window creation always fails.
class NoWindowPlatform : public platform::HeadlessPlatform {
public:
    bool createWindow(const std::string&, const platform::WindowMode&) override { return false; }
};

// A failed create returns a negative value, leaves no window and writes a message starting with
// "Window: ". install(nullptr) removes this platform again so later tests do not inherit it.
TEST(WindowCreateFailure, IsReportedInsteadOfClaimedAsSuccess) {
    platform::install(std::make_unique<NoWindowPlatform>());
    TC_WINDOW window({1024, 768});
    lastError.clear();
    EXPECT_LT(window.create("nowhere"), 0);
    EXPECT_FALSE(window.exists());
    EXPECT_TRUE(lastError.startsWith("Window: ")) << lastError;
    platform::install(nullptr);
}

}  // namespace
}  // namespace TAV::testing
