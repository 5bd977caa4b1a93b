// G_WINDOW_MANAGER: the window list and its factory, opening by name with
// stable layer order, the active flags under a modal window, routing from
// the top down that stops at a modal window, at most one closed window
// leaving the open list per frame, a closed window's pictures handed back,
// and a press that finds the button under a pointer whose moves its window
// missed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/windows/g_window_manager.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/resource_record.h"
#include "tests/engine/gui/windows/window_world.h"

namespace TAV::testing {
namespace {

// Update count for tests that must get past a timed show or hide (0.3 s in these descriptions); by
// its name, 40 frames run past half a second.
constexpr int kFramesPastHalfSecond = 40;

class WindowManagerTest : public WindowWorld {
protected:
    // A window named `name` added to the manager; `attributes` go on its element.
    JournalWindow& add(const std::string& name, const std::string& attributes = "") {
        pugi::xml_document document;
        // The name goes into `_name`; extra attributes such as `_layer` or `_modal` are appended
        // to the same element.
        const pugi::xml_node description = parseDescription(document, "<w _name='" + name + "' " + attributes + "/>");
        auto window = std::make_unique<JournalWindow>(description, journal);
        // add returns the window it stored; the cast holds because only JournalWindow objects are
        // passed in.
        return static_cast<JournalWindow&>(*manager.add(std::move(window)));
    }

    std::vector<std::string> openNames() const {
        std::vector<std::string> names;
        // Kept in openWindows order, which these tests read as top first.
        for (const G_WINDOW* window : manager.openWindows()) {
            names.push_back(window->name);
        }
        return names;
    }

    // Each frame is one manager update.
    void runFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            manager.update();
        }
    }

    std::vector<std::string> journal;
    G_WINDOW_MANAGER manager;
};

// low1 and low2 share the default layer: high on layer 5 stays on top though it was opened first,
// and low2, opened after low1, sits above it.
TEST_F(WindowManagerTest, LayersStackAboveAndTheLastOpenedOfALayerIsOnTop) {
    add("low1");
    add("high", "_layer='5'");
    add("low2");
    manager.open("high", true);
    manager.open("low1", true);
    manager.open("low2", true);
    EXPECT_EQ(openNames(), (std::vector<std::string>{"high", "low2", "low1"}));
}

TEST_F(WindowManagerTest, OpeningTwiceOpensOnceAndUnknownNamesChangeNothing) {
    JournalWindow& window = add("w");
    // A second open of an open window returns the same pointer and records no second beforeShow or
    // loaded entry.
    EXPECT_EQ(manager.open("w", false), &window);
    EXPECT_EQ(manager.open("w", false), &window);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "w:beforeShow"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "w:loaded"), 1) << "resources load on the first open";
    // "W" matches no window, so open returns nullptr and the open list still holds one window.
    EXPECT_EQ(manager.open("W", false), nullptr) << "names are case-sensitive";
    EXPECT_EQ(manager.openWindows().size(), 1u);
    EXPECT_EQ(manager.findOpen("w"), &window);
}

// modal shares below's layer and above is on layer 1, so opening modal puts it between them. Only
// below is deactivated, and input stops at modal.
TEST_F(WindowManagerTest, AModalWindowStopsRoutingAndDeactivatesTheWindowsBelow) {
    JournalWindow& below = add("below");
    JournalWindow& modal = add("modal", "_modal='1'");
    JournalWindow& above = add("above", "_layer='1'");
    // The scripted controls answer with kGuiEventNone, so neither above nor modal takes the input,
    // and it would fall through if modal did not stop it.
    ScriptedControl& belowControl = addScriptedControl(below, 1, kGuiEventNone, kGuiEventNone);
    ScriptedControl& modalControl = addScriptedControl(modal, 2, kGuiEventNone, kGuiEventNone);
    ScriptedControl& aboveControl = addScriptedControl(above, 3, kGuiEventNone, kGuiEventNone);
    manager.open("below", true);
    manager.open("above", true);
    // Cleared so the check below sees only what opening modal recorded.
    journal.clear();
    manager.open("modal", true);
    EXPECT_EQ(openNames(), (std::vector<std::string>{"above", "modal", "below"}));
    EXPECT_TRUE(above.active);
    EXPECT_TRUE(modal.active);
    EXPECT_FALSE(below.active);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "below:deactivated"), journal.end());
    runFrames(2);

    // Both windows above the stop ignore press and release. The manager reports ignored, yet below
    // receives nothing, not even the pointer move.
    EXPECT_EQ(manager.press(kLeftButton), kWindowInputIgnored);
    EXPECT_EQ(manager.release(kLeftButton), kWindowInputIgnored);
    manager.pointerMove();
    EXPECT_EQ(aboveControl.presses + aboveControl.releases, 2);
    EXPECT_EQ(modalControl.presses + modalControl.releases, 2);
    EXPECT_EQ(belowControl.presses + belowControl.releases + belowControl.moves, 0);

    journal.clear();
    // Once modal has hidden and two frames have passed, it leaves the list, below becomes active
    // again with an "activated" entry, and presses reach it.
    modal.hide(true);
    runFrames(2);
    EXPECT_EQ(openNames(), (std::vector<std::string>{"above", "below"}));
    EXPECT_TRUE(below.active);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "below:activated"), journal.end());
    manager.press(kLeftButton);
    EXPECT_EQ(belowControl.presses, 1);
}

TEST_F(WindowManagerTest, AModalWindowNeverDeactivatesAHigherLayer) {
    JournalWindow& overlay = add("overlay", "_layer='5'");
    JournalWindow& screen = add("screen");
    add("dialog", "_modal='1'");
    manager.open("overlay", true);
    manager.open("screen", true);
    manager.open("dialog", true);
    EXPECT_EQ(openNames(), (std::vector<std::string>{"overlay", "dialog", "screen"}));
    EXPECT_TRUE(overlay.active) << "the overlay lies above the dialog, not under it";
    EXPECT_FALSE(screen.active);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "overlay:deactivated"), 0);
}

// Both controls answer presses with kGuiEventPressed: top is asked first, takes the press, and
// bottom's count stays 0.
TEST_F(WindowManagerTest, TheFirstWindowThatTakesInputEndsTheRoute) {
    add("bottom");
    add("top");
    ScriptedControl& bottomControl = addScriptedControl(*manager.find("bottom"), 1, kGuiEventPressed, 0);
    ScriptedControl& topControl = addScriptedControl(*manager.find("top"), 2, kGuiEventPressed, 0);
    manager.open("bottom", true);
    manager.open("top", true);
    runFrames(2);
    EXPECT_EQ(manager.press(kLeftButton), kWindowInputTaken);
    EXPECT_EQ(topControl.presses, 1);
    EXPECT_EQ(bottomControl.presses, 0);
}

TEST_F(WindowManagerTest, AClickDuringATransitionReachesNothingBelow) {
    add("bottom");
    add("top");
    ScriptedControl& bottomControl = addScriptedControl(*manager.find("bottom"), 1, kGuiEventPressed, 0);
    manager.open("bottom", true);
    runFrames(2);
    // Opened with false, so top is still showing when the input arrives.
    manager.open("top", false);
    // While top is showing, press and release are refused rather than passed down, yet pointerMove
    // still reaches bottom.
    EXPECT_EQ(manager.press(kLeftButton), kWindowInputRefused);
    EXPECT_EQ(manager.release(kLeftButton), kWindowInputRefused);
    EXPECT_EQ(bottomControl.presses + bottomControl.releases, 0);
    manager.pointerMove();
    EXPECT_EQ(bottomControl.moves, 1) << "pointer movement passes a busy window";
}

// The open order top first is c, b, a. Hiding a and c at once and updating each makes both closed;
// the first frame removes c, the next removes a.
TEST_F(WindowManagerTest, AtMostOneClosedWindowLeavesPerFrame) {
    add("a");
    add("b");
    add("c");
    for (const char* name : {"a", "b", "c"}) {
        manager.open(name, true);
    }
    runFrames(2);
    for (const char* name : {"a", "c"}) {
        manager.find(name)->hide(true);
        // An update right after hide(true) is enough to mark the window closed.
        manager.find(name)->update();
        ASSERT_TRUE(manager.find(name)->closed);
    }
    runFrames(1);
    EXPECT_EQ(openNames(), (std::vector<std::string>{"b", "a"}));
    runFrames(1);
    EXPECT_EQ(openNames(), (std::vector<std::string>{"b"}));
}

// w is closed but still listed when it is opened again; it moves to the top as one entry, and
// three more frames do not drop it.
TEST_F(WindowManagerTest, AWindowReopenedBeforeItLeftIsListedOnce) {
    add("w");
    add("other");
    manager.open("w", true);
    manager.open("other", true);
    runFrames(2);
    manager.find("w")->hide(true);
    manager.find("w")->update();
    ASSERT_TRUE(manager.find("w")->closed);
    manager.open("w", true);
    EXPECT_EQ(openNames(), (std::vector<std::string>{"w", "other"}));
    runFrames(3);
    EXPECT_EQ(openNames(), (std::vector<std::string>{"w", "other"}));
}

// The menu hides over 0.3 s. When it closes, it drops its only reference to button.png and the
// picture unloads. Reopening loads it again with one reference and a second "menu:loaded".
TEST_F(WindowManagerTest, AClosedWindowHandsItsPicturesBackAndReopeningLoadsThemAgain) {
    writePng("button.png", 100, 20);
    loadMainRepository();
    pugi::xml_document document;
    manager.add(std::make_unique<JournalWindow>(
        parseDescription(document,
                         "<w _name='menu' _timeHide='0.3'><GUI>"
                         "<BUTTON5 ID='1' TEXTURE='button.png'><POSITION>40 40</POSITION></BUTTON5>"
                         "</GUI></w>"),
        journal));
    // The record exists after loadMainRepository, before any window has loaded the picture.
    const ResourceRecord* picture = repository.findRecord("button.png");
    ASSERT_NE(picture, nullptr);
    G_WINDOW* menu = manager.open("menu", true);
    runFrames(2);
    ASSERT_TRUE(picture->loaded);

    // hide(false) starts the timed hide; two frames in, the controls still need the picture.
    menu->hide(false);
    runFrames(2);
    EXPECT_TRUE(picture->loaded) << "the controls still draw on the way out";
    runFrames(kFramesPastHalfSecond);
    ASSERT_TRUE(menu->closed);
    EXPECT_FALSE(menu->loaded);
    EXPECT_EQ(picture->references, 0);
    EXPECT_FALSE(picture->loaded) << "collected once nobody holds it";

    manager.open("menu", true);
    EXPECT_TRUE(picture->loaded);
    EXPECT_EQ(picture->references, 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "menu:loaded"), 2);
}

// Writes its window's name into a journal when the window's bots are drawn.
class DrawProbe : public TC_BASE {
public:
    DrawProbe(std::string label, std::vector<std::string>& drawn) : label_(std::move(label)), drawn_(drawn) {}

    // Answers every message with kBotKeep and records only draw messages.
    int message(int code, int, int, int, void*) override {
        if (code == kMessageDraw) {
            drawn_.push_back(label_);
        }
        return kBotKeep;
    }

private:
    std::string label_;
    std::vector<std::string>& drawn_;
};

// top is on layer 2 and bottom on the default layer; draw works from the bottom up, the reverse of
// openNames.
TEST_F(WindowManagerTest, DrawsFromTheBottomUp) {
    add("top", "_layer='2'");
    add("bottom");
    std::vector<std::string> drawn;
    for (const char* name : {"top", "bottom"}) {
        // The bot is pushed before open, and draw reaches it through the window's bots.
        manager.find(name)->bots.push(new DrawProbe(name, drawn));
        manager.open(name, true);
    }
    manager.draw();
    EXPECT_EQ(drawn, (std::vector<std::string>{"bottom", "top"}));
}

TEST_F(WindowManagerTest, LoadsTheListThroughTheFactoryAndSkipsWhatItCannotRead) {
    // The list holds a missing file and a `<skip/>` element among two readable files; only `w`
    // entries with a readable file become windows.
    writeFile("windows.xml", "<list><w file='first.xml'/><w file='missing.xml'/><skip/><w file='second.xml'/></list>");
    writeFile("first.xml", "<G_WINDOW_SIMPLE _name='First'/>");
    writeFile("second.xml", "<G_WINDOW_SIMPLE _name='Second' _layer='3'/>");
    loadMainRepository();
    std::vector<std::string> types;
    // The factory gets the root element of each listed file, so types records the element names.
    manager.factory = [&](pugi::xml_node description) -> std::unique_ptr<G_WINDOW> {
        types.emplace_back(description.name());
        return std::make_unique<JournalWindow>(description, journal);
    };
    // A file that cannot be read is reported in lastError but does not fail the list; a list file
    // that is absent does.
    EXPECT_TRUE(manager.loadList("windows.xml"));
    ASSERT_EQ(manager.windows().size(), 2u);
    EXPECT_EQ(manager.windows()[0]->name, "First");
    // `_layer='3'` is read into layer, and the manager sets each window's manager pointer to
    // itself.
    EXPECT_EQ(manager.windows()[1]->layer, 3u);
    EXPECT_EQ(manager.windows()[1]->manager, &manager);
    EXPECT_NE(lastError.find("missing.xml"), std::string::npos);
    EXPECT_EQ(types, (std::vector<std::string>{"G_WINDOW_SIMPLE", "G_WINDOW_SIMPLE"}));
    EXPECT_FALSE(manager.loadList("nowhere.xml"));
}

TEST_F(WindowManagerTest, ListLoadingNeedsAFactory) {
    writeFile("windows.xml", "<list><w file='first.xml'/></list>");
    loadMainRepository();
    // With no factory set, loadList fails and says so in lastError.
    EXPECT_FALSE(manager.loadList("windows.xml"));
    EXPECT_NE(lastError.find("factory"), std::string::npos);
}

// A button that missed the pointer's move onto it: its window was still
// opening, a window above took the move, or the move stopped at the button
// it left first. A press must still find it, without another move first.
void movePointer(G_WINDOW_MANAGER& manager, TC_INPUT& input, int x, int y) {
    // endUpdate comes before mouseMove, and the manager then routes the new position.
    input.endUpdate();
    input.mouseMove(x, y);
    manager.pointerMove();
}

// situation labels failure messages; missMove leaves the pointer over button 7 at (200, 200)
// without the menu having handled the move onto it.
struct MissedMoveCase {
    const char* situation;
    void (*missMove)(G_WINDOW_MANAGER& manager, TC_INPUT& input);
};

class PressAfterMissedMoveTest : public WindowManagerTest, public ::testing::WithParamInterface<MissedMoveCase> {
protected:
    // Button 7 at (200, 200) is the one a press must reach; 6 sits in the same row at (40, 200).
    static constexpr int kMenuButton = 7;
};

TEST_P(PressAfterMissedMoveTest, ClicksTheButtonUnderThePointer) {
    writePng("button.png", 100, 20);
    loadMainRepository();
    pugi::xml_document menuDocument;
    pugi::xml_document overlayDocument;
    // The menu: a back button at (40, 200) before the button under test.
    manager.add(std::make_unique<JournalWindow>(
        parseDescription(menuDocument,
                         "<w _name='menu' _typePos='POS_IN_PIX' _timeShow='0.3'><GUI>"
                         "<BUTTON5 ID='6' TEXTURE='button.png'><POSITION>40 200</POSITION></BUTTON5>"
                         "<BUTTON5 ID='7' TEXTURE='button.png'><POSITION>200 200</POSITION></BUTTON5>"
                         "</GUI></w>"),
        journal));
    // The overlay is on layer 1 with button 8 at (100, 100), so it lies above the menu.
    manager.add(std::make_unique<JournalWindow>(
        parseDescription(overlayDocument,
                         "<w _name='overlay' _typePos='POS_IN_PIX' _layer='1'><GUI>"
                         "<BUTTON5 ID='8' TEXTURE='button.png'><POSITION>100 100</POSITION></BUTTON5>"
                         "</GUI></w>"),
        journal));
    // Only the overlay is open here; each case opens the menu itself.
    manager.open("overlay", true);
    runFrames(2);
    auto& menu = static_cast<JournalWindow&>(*manager.find("menu"));

    GetParam().missMove(manager, *input);
    // Gets past the menu's 0.3 s show, so the press cannot be refused for a busy window.
    runFrames(kFramesPastHalfSecond);
    ASSERT_FALSE(menu.busy);

    // The input state shows the button down before press is routed, and up before release.
    input->endUpdate();
    input->keyDown(kLeftButton);
    EXPECT_EQ(manager.press(kLeftButton), kWindowInputTaken) << GetParam().situation;
    input->endUpdate();
    input->keyUp(kLeftButton);
    manager.release(kLeftButton);
    // Only 7 is recorded: neither back button 6 nor the overlay's 8 gets the click.
    EXPECT_EQ(menu.controlEvents, std::vector<int>{kMenuButton}) << GetParam().situation;
}

INSTANTIATE_TEST_SUITE_P(Situations, PressAfterMissedMoveTest,
                         ::testing::Values(MissedMoveCase{"the pointer came while the window was opening",
                                                          [](G_WINDOW_MANAGER& manager, TC_INPUT& input) {
                                                              // Opened with false, so the move to (200, 200)
                                                              // arrives while the menu is still showing.
                                                              manager.open("menu", false);
                                                              movePointer(manager, input, 200, 200);
                                                          }},
                                           MissedMoveCase{"the window above took the move that left its button",
                                                          [](G_WINDOW_MANAGER& manager, TC_INPUT& input) {
                                                              manager.open("menu", true);
                                                              // The pointer first lands on the overlay's button 8,
                                                              // which takes that move, and then moves to the
                                                              // menu's button 7.
                                                              movePointer(manager, input, 100, 100);
                                                              movePointer(manager, input, 200, 200);
                                                          }},
                                           MissedMoveCase{"the move stopped at the back button it left",
                                                          [](G_WINDOW_MANAGER& manager, TC_INPUT& input) {
                                                              manager.open("menu", true);
                                                              // The pointer first rests on back button 6, then
                                                              // moves from it to button 7.
                                                              movePointer(manager, input, 40, 200);
                                                              movePointer(manager, input, 200, 200);
                                                          }}));

}  // namespace
}  // namespace TAV::testing

namespace TAV::testing {
namespace {

// Tools find the game's windows through the latest manager: a newer one
// takes over, and a destroyed one is never handed out.
TEST(WindowManagerLatest, IsTheNewestLiveManager) {
    // latest always gives the newest manager still alive. When that manager is destroyed, latest
    // becomes nullptr even though first still exists. Destroying an older manager leaves latest on
    // the newest.
    auto first = std::make_unique<G_WINDOW_MANAGER>();
    EXPECT_EQ(G_WINDOW_MANAGER::latest(), first.get());
    {
        G_WINDOW_MANAGER second;
        EXPECT_EQ(G_WINDOW_MANAGER::latest(), &second);
    }
    EXPECT_EQ(G_WINDOW_MANAGER::latest(), nullptr) << "a destroyed manager must not stay reachable";
    G_WINDOW_MANAGER third;
    first.reset();
    EXPECT_EQ(G_WINDOW_MANAGER::latest(), &third) << "destroying an older manager keeps the newest";
}

}  // namespace
}  // namespace TAV::testing
