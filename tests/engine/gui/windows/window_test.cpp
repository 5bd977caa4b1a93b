// G_WINDOW: reading the description, the ways in and out, resources loaded
// on first open and unloaded after a running transition, input refused while
// busy, and the click path to onControlEvent and the click sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gui/windows/g_window_placement.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/gui/windows/window_world.h"

namespace TAV::testing {
namespace {

// Forty frames at 1/60 s make about 0.667 s, which is past the 0.5 s default time of each way, so
// a transition started before them is over. Half of them, 20 frames or about 0.333 s, lands in the
// middle of one.
constexpr int kFramesPastHalfSecond = 40;

// Each make reparses into the same document and replaces the window. A reference returned by an
// earlier make must therefore not be used after the next one.
class WindowTest : public WindowWorld {
protected:
    JournalWindow& make(const std::string& description) {
        window_ = std::make_unique<JournalWindow>(parseDescription(document_, description), journal);
        return *window_;
    }

    // Each update advances the window by the fixture's fixed frameDelta of 1/60 s, so n frames
    // stand for n/60 s of game time. The precondition is that make has been called first.
    void runFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            window_->update();
        }
    }

    // Receives the "<name>:<hook>" entries of every window made during one test.
    std::vector<std::string> journal;

private:
    pugi::xml_document document_;
    std::unique_ptr<JournalWindow> window_;
};

// One direction of travel: where the placement waits before the first show, and where closeEnd
// puts it after a hide.
struct SlideCase {
    const char* typeOpen;
    TS_VECTOR2 start;
    const char* typeClose;
    TS_VECTOR2 end;
};

class WindowSlideTest : public WindowTest, public ::testing::WithParamInterface<SlideCase> {};

// A window resting at (0.5, 0.4) of a 1024 x 768 screen, at (512, 307.2).
TEST_P(WindowSlideTest, SlidesFromItsStartToRestAndOutToItsEnd) {
    const SlideCase& slide = GetParam();
    JournalWindow& window = make(std::string("<w _name='w' _typePos='POS_RELATIVE' _position='0.5 0.4' _typeOpen='") +
                                 slide.typeOpen + "' _typeClose='" + slide.typeClose + "'/>");
    // Before any show, the placement already waits at the start of the way in.
    EXPECT_FLOAT_EQ(window.placement.transform.position.x, slide.start.x);
    EXPECT_FLOAT_EQ(window.placement.transform.position.y, slide.start.y);

    window.show(false);
    runFrames(kFramesPastHalfSecond);
    EXPECT_FLOAT_EQ(window.placement.transform.position.x, 512.0f);
    EXPECT_FLOAT_EQ(window.placement.transform.position.y, 307.2f);
    EXPECT_FALSE(window.busy);

    window.hide(false);
    // Twenty frames are two thirds of the 0.5 s way out, so the window is still in flight.
    runFrames(kFramesPastHalfSecond / 2);
    EXPECT_TRUE(window.busy) << "still on its way out";
    EXPECT_NE(window.placement.transform.position, window.closeEnd.transform.position);
    // One extra update plus 40 frames take the way out well past its end.
    window.update();
    runFrames(kFramesPastHalfSecond);
    EXPECT_TRUE(window.closed);
    // closeEnd holds the end of the way out, while the placement itself is put back at the start
    // of the way in.
    EXPECT_FLOAT_EQ(window.closeEnd.transform.position.x, slide.end.x);
    EXPECT_FLOAT_EQ(window.closeEnd.transform.position.y, slide.end.y);
    EXPECT_FLOAT_EQ(window.placement.transform.position.x, slide.start.x) << "ready for the next opening";
    EXPECT_FLOAT_EQ(window.placement.transform.position.y, slide.start.y);
}

// The vertical cases enter from y 921.6 (beyond the screen's 768) or from -307.2, and leave to the
// other value. The horizontal cases do the same with 1536 and -512 against the width of 1024. The
// other coordinate stays at its rest value of 512 or 307.2.
INSTANTIATE_TEST_SUITE_P(
    ShowTypes, WindowSlideTest,
    ::testing::Values(SlideCase{"SH_MOVE_UP", {512.0f, 921.6f}, "SH_MOVE_UP", {512.0f, -307.2f}},
                      SlideCase{"SH_MOVE_DOWN", {512.0f, -307.2f}, "SH_MOVE_DOWN", {512.0f, 921.6f}},
                      SlideCase{"SH_MOVE_LEFT", {1536.0f, 307.2f}, "SH_MOVE_LEFT", {-512.0f, 307.2f}},
                      SlideCase{"SH_MOVE_RIGHT", {-512.0f, 307.2f}, "SH_MOVE_RIGHT", {1536.0f, 307.2f}}));

// 15 frames are 0.25 s, halfway through the 0.5 s way in, so y must lie strictly between the start
// 921.6 and the rest 307.2. Seventeen more frames make 32 frames, about 0.533 s, which is just
// past the end.
TEST_F(WindowTest, SlideUpTakesHalfASecond) {
    JournalWindow& window = make("<w _name='w' _typePos='POS_RELATIVE' _position='0.5 0.4' _typeOpen='SH_MOVE_UP'/>");
    window.show(false);
    runFrames(15);
    const float quarter = window.placement.transform.position.y;
    EXPECT_LT(quarter, 921.6f);
    EXPECT_GT(quarter, 307.2f);
    EXPECT_TRUE(window.busy);
    runFrames(17);
    EXPECT_FALSE(window.busy);
    EXPECT_FLOAT_EQ(window.placement.transform.position.y, 307.2f);
}

// Attributes added to the window element, with the show and hide times they must yield.
struct TimingCase {
    const char* attributes;
    float timeShow;
    float timeHide;
};

class WindowTimingTest : public WindowTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(WindowTimingTest, ReadsTheTimesAsTheWaysAllow) {
    JournalWindow& window = make(std::string("<w ") + GetParam().attributes + "/>");
    EXPECT_FLOAT_EQ(window.timeShow, GetParam().timeShow);
    EXPECT_FLOAT_EQ(window.timeHide, GetParam().timeHide);
}

// The cases show the fallbacks. Both times default to 0.5 s. A missing _timeHide takes _timeShow.
// A momental way in keeps 0.5 s for both even though _timeShow is 1. A momental way out drops
// _timeHide's 2 and uses _timeShow's 1.
INSTANTIATE_TEST_SUITE_P(Timings, WindowTimingTest,
                         ::testing::Values(TimingCase{"", 0.5f, 0.5f}, TimingCase{"_timeShow='1'", 1.0f, 1.0f},
                                           TimingCase{"_timeShow='1' _timeHide='2'", 1.0f, 2.0f},
                                           TimingCase{"_typeOpen='SH_MOMENTAL' _timeShow='1'", 0.5f, 0.5f},
                                           TimingCase{"_typeClose='SH_MOMENTAL' _timeShow='1' _timeHide='2'", 1.0f,
                                                      1.0f}));

TEST_F(WindowTest, ReadsNameModalityLayerAndUnknownWays) {
    JournalWindow& window = make(
        "<w _name='Menu' _modal='yes' layer='2' _layer='7' _typeOpen='SH_SPIN' _typePos='POS_IN_PIX'"
        " _position='100 200'/>");
    EXPECT_EQ(window.name, "Menu");
    EXPECT_TRUE(window.modal);
    EXPECT_EQ(window.layer, 7u) << "\"_layer\" wins over \"layer\"";
    // SH_SPIN is not a known way, so the way in falls back to kShowInPlace.
    EXPECT_EQ(window.typeOpen, kShowInPlace);
    // With no _typeClose, the way out is expected to be kShowMoveDown.
    EXPECT_EQ(window.typeClose, kShowMoveDown);
    // Under POS_IN_PIX the position is taken in pixels, exactly as written.
    EXPECT_FLOAT_EQ(window.rest.transform.position.x, 100.0f);
    EXPECT_FLOAT_EQ(window.rest.transform.position.y, 200.0f);
    EXPECT_FLOAT_EQ(window.placement.transform.position.x, 0.0f)
        << "in pixels the relative rest is (0, 0): the way in starts at the top-left corner";
}

TEST_F(WindowTest, AnUnknownWayShowsUpAtRest) {
    // No _typePos is given, so the fractions in _position are not applied; 0.25 would have put x
    // at 256.
    JournalWindow& window = make("<w _typeOpen='SH_SPIN' _position='0.25 0.5'/>");
    EXPECT_EQ(window.typeOpen, kShowInPlace);
    EXPECT_FLOAT_EQ(window.placement.transform.position.x, 512.0f) << "the middle of the screen";
    window.show(false);
    // An in-place way has no travel, so after the half second the window has neither moved nor
    // stayed busy.
    runFrames(kFramesPastHalfSecond);
    EXPECT_FLOAT_EQ(window.placement.transform.position.x, 512.0f);
    EXPECT_FALSE(window.busy);
}

TEST_F(WindowTest, MalformedDescriptionsGiveSafeDefaultsAndAnError) {
    // An element with no attributes is not an error: it takes the default name and the screen
    // centre, and lastError stays empty.
    JournalWindow& empty = make("<w/>");
    EXPECT_EQ(empty.name, kDefaultWindowName);
    EXPECT_FLOAT_EQ(empty.rest.transform.position.x, 512.0f) << "the middle of the screen";
    EXPECT_TRUE(lastError.empty());

    // A relative position with one number instead of two is reported under _position, and the
    // relative point is left at (0, 0).
    JournalWindow& halfPosition = make("<w _typePos='POS_RELATIVE' _position='0.3'/>");
    EXPECT_NE(lastError.find("_position"), std::string::npos);
    EXPECT_FLOAT_EQ(halfPosition.rest.relative.x, 0.0f);
    EXPECT_FLOAT_EQ(halfPosition.rest.relative.y, 0.0f);

    // Cleared so the check below sees only the error from the null node.
    lastError.clear();
    // A null node stands for a missing description. The window is still built, reports "empty",
    // and finds no control with id 1.
    const auto nothing = std::make_unique<JournalWindow>(pugi::xml_node(), journal);
    EXPECT_NE(lastError.find("empty"), std::string::npos);
    EXPECT_EQ(nothing->findById(1), nullptr);
}

TEST_F(WindowTest, TheTintCoversTheScreenAndFadesWithTheWays) {
    // The file is written before the repository is loaded, so the repository's listing includes
    // tint.xml.
    writeFile("tint.xml", "<sprite><FILE>tint.png</FILE><HOT_SPOT>HS_UL</HOT_SPOT></sprite>");
    loadMainRepository();
    JournalWindow& window = make(
        "<w _typeOpen='SH_FADE' _typeClose='SH_FADE'>"
        "<background START_COLOR='0 0 0 0' END_COLOR='128 0 0 0' SIZE='1024 768'>tint.xml</background></w>");
    // Whatever hot spot the sprite description gives, the tint is centred on the screen at (512,
    // 384). SIZE makes it 1024 pixels wide, covering the full width.
    ASSERT_NE(window.background, nullptr);
    EXPECT_EQ(window.background->file(), "tint.png");
    EXPECT_EQ(window.background->hotSpot(), kHotSpotCenter);
    EXPECT_FLOAT_EQ(window.background->width(), 1024.0f);
    EXPECT_EQ(window.background->transform()->position, (TS_VECTOR3{512.0f, 384.0f, 0.0f}));
    // Before any show, the tint has START_COLOR.
    EXPECT_EQ(window.background->color(), TS_COLOR(0, 0, 0, 0));

    window.show(false);
    runFrames(kFramesPastHalfSecond);
    EXPECT_EQ(window.background->color(), TS_COLOR(128, 0, 0, 0));
    EXPECT_EQ(window.background->transform()->position.x, 512.0f) << "the tint does not move with the window";
    window.hide(false);
    // Hiding does not reset the colour; the way out starts from END_COLOR.
    EXPECT_EQ(window.background->color(), TS_COLOR(128, 0, 0, 0));
    runFrames(kFramesPastHalfSecond / 2);
    EXPECT_LT(window.background->color().a(), 128) << "fading back on the way out";
    runFrames(kFramesPastHalfSecond);
    ASSERT_TRUE(window.closed);
    // A later show restarts the fade, so the colour is back at START_COLOR at once.
    window.show(false);
    EXPECT_EQ(window.background->color(), TS_COLOR(0, 0, 0, 0)) << "each way in starts from the start colour";
}

TEST_F(WindowTest, AMissingTintDescriptionLeavesNoTint) {
    loadMainRepository();
    // The background names a file the loaded repository does not hold. No tint is made, the error
    // names the file, and the window still opens and settles within the half second.
    JournalWindow& window = make("<w><background>nowhere.xml</background></w>");
    EXPECT_EQ(window.background, nullptr);
    EXPECT_NE(lastError.find("nowhere.xml"), std::string::npos);
    window.show(false);
    runFrames(kFramesPastHalfSecond);
    EXPECT_FALSE(window.busy);
}

// One transform element, with the relative fractions and pixel position it must give on the 1024 x
// 768 screen.
struct AutoTransformCase {
    const char* element;
    TS_VECTOR2 relative;
    TS_VECTOR3 position;
};

class AutoTransformTest : public WindowWorld, public ::testing::WithParamInterface<AutoTransformCase> {};

TEST_P(AutoTransformTest, ScreenFractionsOverrideThePixelPosition) {
    // No window is built here, so the test derives from WindowWorld directly; readTransform3Auto
    // fills the placement in place.
    pugi::xml_document document;
    TS_TRANSFORM3_AUTO placement;
    readTransform3Auto(parseDescription(document, GetParam().element), placement);
    EXPECT_EQ(placement.relative, GetParam().relative);
    EXPECT_EQ(placement.transform.position, GetParam().position);
}

// auto_x 0.25 turns x 10 into 0.25 x 1024 = 256 and leaves y at the written 20. With no text, both
// fractions apply: 0.5 x 1024 = 512 and 1 x 768 = 768. Without auto attributes, relative stays (0,
// 0) and the text gives the position.
INSTANTIATE_TEST_SUITE_P(
    Elements, AutoTransformTest,
    ::testing::Values(AutoTransformCase{"<t>10 20 0 0 0 0 0 0 0 1 1 1</t>", {0, 0}, {10, 20, 0}},
                      AutoTransformCase{"<t auto_x='0.25'>10 20 0 0 0 0 0 0 0 1 1 1</t>", {0.25f, 0}, {256, 20, 0}},
                      AutoTransformCase{"<t auto_x='0.5' auto_y='1'/>", {0.5f, 1}, {512, 768, 0}}));

TEST_F(WindowTest, MomentalWayWaitsOffScreenThenJumpsToRest) {
    // A _delayShow of 0.1 s is six frames. After three frames (0.05 s) the window is still parked
    // at x -1000. After eight frames in all (about 0.133 s) it has jumped to rest in the screen
    // centre, with no travel.
    JournalWindow& window = make("<w _typeOpen='SH_MOMENTAL' _delayShow='0.1'/>");
    window.show(false);
    EXPECT_FLOAT_EQ(window.placement.transform.position.x, -1000.0f);
    runFrames(3);
    EXPECT_FLOAT_EQ(window.placement.transform.position.x, -1000.0f) << "still waiting out the delay";
    runFrames(5);
    EXPECT_FLOAT_EQ(window.placement.transform.position.x, 512.0f);
    EXPECT_FLOAT_EQ(window.placement.transform.position.y, 384.0f);
    EXPECT_FALSE(window.busy);
}

TEST_F(WindowTest, HooksAndCallbacksRunInOrder) {
    // A _timeShow of 0.2 s is 12 frames. With no _timeHide the way out takes the same time, so 20
    // frames finish each way.
    JournalWindow& window = make("<w _name='w' _typeOpen='SH_FADE' _typeClose='SH_FADE' _timeShow='0.2'/>");
    int hideAnswer = 0;
    // The callback writes 42 through its user data and returns it.
    window.hideStarted = {[](void* answer) { return *static_cast<int*>(answer) = 42; }, &hideAnswer};
    window.show(false);
    // show runs its first two hooks at once, before any frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"w:beforeShow", "w:showStarted"}));
    runFrames(kFramesPastHalfSecond / 2);
    EXPECT_EQ(journal.back(), "w:shown");
    EXPECT_EQ(window.hide(false), 42) << "the hideStarted callback's result is hide's result";
    runFrames(kFramesPastHalfSecond / 2);
    // The window's own onHideStarted still journals, alongside the callback.
    EXPECT_EQ(journal, (std::vector<std::string>{"w:beforeShow", "w:showStarted", "w:shown", "w:beforeHide",
                                                 "w:hideStarted", "w:hidden"}));
    // Once the window is hidden, update reports it as closed.
    EXPECT_EQ(window.update(), kWindowClosed);
    EXPECT_EQ(window.hide(false), 0) << "a closed window cannot hide";
}

TEST_F(WindowTest, OnSecondComesOncePerSecond) {
    JournalWindow& window = make("<w/>");
    window.show(true);
    const auto seconds = [this] { return std::count(journal.begin(), journal.end(), "gWidnow:second"); };
    // At 1/60 s a frame, 59 frames are just under one second and 62 just over; 124 frames in all
    // pass two seconds but not three. The counts stay clear of exactly 60 frames, where summed
    // float steps may fall on either side of a second.
    runFrames(59);
    EXPECT_EQ(seconds(), 0);
    runFrames(3);
    EXPECT_EQ(seconds(), 1);
    runFrames(62);
    EXPECT_EQ(seconds(), 2);
}

TEST_F(WindowTest, PressAndReleaseAreRefusedWhileBusy) {
    JournalWindow& window = make("<w/>");
    ScriptedControl& control = addScriptedControl(window, 9, kGuiEventPressed, kGuiEventClicked);
    window.show(false);
    // Right after show(false) the way in is running, so press and release are refused and the
    // control's counters stay at zero.
    EXPECT_EQ(window.onPress(kLeftButton), kWindowInputRefused);
    EXPECT_EQ(window.onRelease(kLeftButton), kWindowInputRefused);
    EXPECT_EQ(window.onPointerMove(), kWindowInputIgnored) << "movement passes on to the windows below";
    EXPECT_EQ(control.presses + control.releases + control.moves, 0);

    runFrames(kFramesPastHalfSecond);
    EXPECT_EQ(window.onPress(kLeftButton), kWindowInputTaken);
    EXPECT_EQ(window.onRelease(kLeftButton), kWindowInputTaken);
    // Once the way in is over, both are taken. Only the release's click reaches onControlEvent;
    // the press event adds nothing to controlEvents.
    EXPECT_EQ(window.controlEvents, std::vector<int>{9});
}

void recordSound(std::string_view sound);
// playSound takes a plain function pointer, so the played names go to this namespace-level vector.
// Each test clears it before use.
std::vector<std::string> playedSounds;
void recordSound(std::string_view sound) {
    playedSounds.emplace_back(sound);
}

TEST_F(WindowTest, AClickPlaysItsSoundThenReachesTheWindowAndTheGame) {
    JournalWindow& window = make("<w><sounds><item id='3' sound='old'/><item id='3' sound='click'/></sounds></w>");
    // The control clicks only on release.
    addScriptedControl(window, 3, kGuiEventNone, kGuiEventClicked);
    playedSounds.clear();
    window.playSound = &recordSound;
    std::vector<int> clicked;
    window.controlClicked = {[](void* list, int id) { static_cast<std::vector<int>*>(list)->push_back(id); }, &clicked};
    // After show(true), two frames are enough for input to be taken, unlike the half second that
    // show(false) needs in the test above.
    window.show(true);
    runFrames(2);

    // One release runs the whole click path: the sound, onControlEvent, the controlClicked
    // callback, and lastEvent set to the click.
    window.onRelease(kLeftButton);
    EXPECT_EQ(playedSounds, std::vector<std::string>{"click"}) << "a later item replaces the earlier";
    EXPECT_EQ(window.controlEvents, std::vector<int>{3});
    EXPECT_EQ(clicked, std::vector<int>{3});
    ASSERT_NE(window.lastEvent, nullptr);
    EXPECT_EQ(window.lastEvent->event, kGuiEventClicked);
}

TEST_F(WindowTest, AClickOnPressReachesOnlyTheWindow) {
    JournalWindow& window = make("<w/>");
    // Here the control clicks on press and answers nothing on release.
    addScriptedControl(window, 4, kGuiEventClicked, kGuiEventNone);
    playedSounds.clear();
    window.playSound = &recordSound;
    window.show(true);
    runFrames(2);
    window.onPress(kLeftButton);
    EXPECT_EQ(window.controlEvents, std::vector<int>{4});
    // The click reaches onControlEvent, and with no sounds described nothing is played.
    EXPECT_TRUE(playedSounds.empty());
}

TEST_F(WindowTest, UnloadDuringTheWayOutWaitsForItsEnd) {
    JournalWindow& window = make("<w _name='w'/>");
    // Resources are loaded by hand so there is something to unload.
    window.loadResources();
    window.show(true);
    runFrames(2);
    window.hide(false);
    // Asked mid-way-out without force, unload returns 0 and is only scheduled.
    EXPECT_EQ(window.unloadResources(false), 0);
    EXPECT_TRUE(window.unloadPending);
    EXPECT_TRUE(window.loaded) << "the controls still draw on the way out";
    // When the way out finishes, the pending unload runs, journalling "released" exactly once.
    runFrames(kFramesPastHalfSecond);
    EXPECT_FALSE(window.loaded);
    EXPECT_FALSE(window.unloadPending);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "w:released"), 1);
}

TEST_F(WindowTest, ForcedUnloadDoesNotWait) {
    JournalWindow& window = make("<w/>");
    window.loadResources();
    window.show(false);
    // A forced unload happens at once, even though the way in is still running.
    window.unloadResources(true);
    EXPECT_FALSE(window.loaded);
    EXPECT_EQ(window.unloadResources(true), 0) << "nothing left to unload";
}

}  // namespace
}  // namespace TAV::testing
