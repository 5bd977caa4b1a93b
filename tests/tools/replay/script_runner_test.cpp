// Playing scripts frame by frame against a journal: how input spreads over
// frames, how waits and expectations hold or fail the script, and that every
// failure names its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/replay/replay_exit.h"
#include "tools/replay/script_runner.h"

namespace replay::testing {
namespace {

// Points of the grid's page buttons. JournalTarget turns the page when a release lands exactly on
// one of them, and the ids let tests register them as controls.
constexpr TAV::TS_POINT kPreviousButton{40, 700};
constexpr TAV::TS_POINT kNextButton{980, 700};
constexpr int kPreviousId = 1;
constexpr int kNextId = 2;

// Writes what the script did into one line per frame, e.g. "move 1,2 down1 1,2".
class JournalTarget : public ReplayTarget {
public:
    // Each input callback appends one event to the current frame's entry through note.
    void movePointer(TAV::TS_POINT p) override { note("move " + point(p)); }
    void buttonDown(int button, TAV::TS_POINT p) override { note("down" + std::to_string(button) + " " + point(p)); }
    // A release on a page button turns the grid's page at once.
    void buttonUp(int button, TAV::TS_POINT p) override {
        note("up" + std::to_string(button) + " " + point(p));
        // Only a release at exactly the button's point turns the page, and only while a grid is
        // set.
        if (grid && p == kNextButton) {
            grid->currentPage += 1;
        } else if (grid && p == kPreviousButton) {
            grid->currentPage -= 1;
        }
    }
    void keyDown(int key, const std::u16string& text) override {
        // The typed text is shown only when it is not empty; it is narrowed unit by unit for the
        // log.
        note("keydown " + std::to_string(key) + (text.empty() ? "" : " '" + narrow(text) + "'"));
    }
    void keyUp(int key) override { note("keyup " + std::to_string(key)); }
    // Only the length in UTF-16 units is logged, so each single-unit character shows as "text 1".
    void typeText(const std::u16string& text) override { note("text " + std::to_string(text.size())); }
    void requestClose() override { note("close"); }
    bool windowOpen(const std::string& name) const override { return openWindows.contains(name); }
    std::vector<std::string> openWindowNames() const override { return {openWindows.begin(), openWindows.end()}; }
    // Swapping with an empty vector hands over every queued error and leaves none, so each error
    // is returned once.
    std::vector<std::string> takeNewErrors() override {
        std::vector<std::string> taken;
        taken.swap(errors);
        return taken;
    }
    // The shot stays pending until a test clears pendingShot. An empty shotProblem then lets the
    // script go on, and any other text fails it.
    void requestShot(const std::string& file) override {
        note("shot " + file);
        pendingShot = true;
    }
    bool shotPending() const override { return pendingShot; }
    std::string shotResult() const override { return shotProblem; }
    std::vector<Stroke> solutionStrokes() const override { return strokes; }
    // Gives the first count empty cells, or all of them when fewer exist; min keeps the end
    // iterator inside the vector.
    std::vector<TAV::TS_POINT> wrongCells(int count) const override {
        return {emptyCells.begin(), emptyCells.begin() + std::min<size_t>(emptyCells.size(), count)};
    }
    std::optional<TAV::TS_POINT> hintButton() const override { return hint; }
    // Uses at, so a figure missing from the map would throw; all three figures are seeded below.
    int64_t measure(Figure figure) const override { return figures.at(figure); }
    // Each hold lets one sound end.
    void holdRealTime(int milliseconds) override {
        // After n holds, heldMilliseconds is the sum of the requested times, and Sources has
        // dropped by n, never below 0.
        heldMilliseconds += milliseconds;
        figures[Figure::Sources] = std::max<int64_t>(0, figures[Figure::Sources] - 1);
    }

    bool windowAtRest(const std::string& name) const override {
        return openWindows.contains(name) && !movingWindows.contains(name);
    }
    // A control is found only while its window is open, so tests can register controls before the
    // window appears.
    std::optional<ControlView> control(const std::string& window, int id) const override {
        const auto found = controls.find({window, id});
        if (!openWindows.contains(window) || found == controls.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    // The same grid answers for any window that is open.
    std::optional<PagedGridView> pagedGrid(const std::string& window) const override {
        return openWindows.contains(window) ? grid : std::nullopt;
    }
    std::optional<TAV::TS_POINT> itemCentre(const std::string&, int index) const override {
        // Item centres ignore the page: item 25 is at 125,200 and item 3 at 103,200.
        return TAV::TS_POINT{100 + index, 200};
    }
    GameStateView gameState() const override { return state; }
    bool screensAtRest() const override { return movingWindows.empty(); }
    std::string startLevel(int pack, int level) override {
        note("start " + std::to_string(pack) + " " + std::to_string(level));
        return startProblem;
    }
    // Pack and level are ignored; levelPlaying alone decides.
    bool levelStarted(int, int) const override { return levelPlaying; }

    // Starts with one empty entry so note always has a frame to write into; tests push a new entry
    // for each further frame.
    std::vector<std::string> frames{""};
    std::vector<Stroke> strokes;
    std::vector<TAV::TS_POINT> emptyCells;
    std::optional<TAV::TS_POINT> hint;
    int heldMilliseconds = 0;
    std::map<Figure, int64_t> figures{{Figure::Memory, 0}, {Figure::Records, 0}, {Figure::Sources, 0}};
    std::set<std::string> openWindows;
    std::vector<std::string> errors;
    bool pendingShot = false;
    std::string shotProblem;
    std::set<std::string> movingWindows;
    std::map<std::pair<std::string, int>, ControlView> controls;
    std::optional<PagedGridView> grid;
    GameStateView state;
    std::string startProblem;
    bool levelPlaying = false;

private:
    static std::string point(TAV::TS_POINT p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    static std::string narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }
    // Events from the same frame are joined with " | ".
    void note(const std::string& event) { frames.back() += (frames.back().empty() ? "" : " | ") + event; }
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    // Runs frames until the runner leaves Running, or until it asks the game
    // to close when `stopAtClose`; the journal gets one entry per frame.
    ScriptRunner::State play(const std::string& text, bool stopAtClose = true) {
        // The upper bound makes a script that never ends still return, with the runner's state at
        // that point.
        constexpr int kLimit = 10000;
        const ParsedScript script = parseScript(text);
        EXPECT_EQ(script.error, "");
        // Kept in the fixture so tests can read failure() and failureStatus() after play returns.
        runner_ = std::make_unique<ScriptRunner>(script.commands, target);
        for (int frame = 0; frame < kLimit; ++frame) {
            const ScriptRunner::State state = runner_->frame();
            // Stops once the latest entry is exactly "close". With stopAtClose false, a quit keeps
            // running until its grace period fails it.
            if (state != ScriptRunner::State::Running || (stopAtClose && target.frames.back() == "close")) {
                return state;
            }
            // A new entry is opened only when another frame follows, so the last entry belongs to
            // the final frame played.
            target.frames.emplace_back();
        }
        return runner_->state();
    }

    JournalTarget target;
    std::unique_ptr<ScriptRunner> runner_;
};

// A click takes three frames: move, down, up. Press and release each move first, so they take two
// frames each. The left button logs as 1 and the right as 2, and the appended quit adds "close".
TEST_F(ScriptRunnerTest, PointerCommandsGiveTheGameOneUpdatePerStep) {
    play("click 10 20\npress 1 2 right\nrelease 3 4 right\n");
    EXPECT_EQ(target.frames, (std::vector<std::string>{"move 10,20", "down1 10,20", "up1 10,20", "move 1,2",
                                                       "down2 1,2", "move 3,4", "up2 3,4", "close"}));
}

// After a move and press at the start, 0,0 to 60,12 is covered in six steps of 10,2, one per
// frame, then released at the end point.
TEST_F(ScriptRunnerTest, DragPressesMovesInStepsAndReleasesAtTheEnd) {
    play("drag 0 0 60 12\n");
    EXPECT_EQ(target.frames, (std::vector<std::string>{"move 0,0", "down1 0,0", "move 10,2", "move 20,4", "move 30,6",
                                                       "move 40,8", "move 50,10", "move 60,12", "up1 60,12", "close"}));
}

// Letters go as a key down and up with their uppercase code (a is 65, Z is 90) and the character
// itself. The remaining two characters go as text of one unit each.
TEST_F(ScriptRunnerTest, TypingUsesKeysForLettersAndTextForTheRest) {
    play("type aZ-\xC3\xA9\n");
    EXPECT_EQ(target.frames, (std::vector<std::string>{"keydown 65 'a'", "keyup 65", "keydown 90 'Z'", "keyup 90",
                                                       "text 1", "text 1", "close"}));
}

// "wait 3" leaves three empty frames, and 0.05s at 60 frames a second is also 3 frames.
TEST_F(ScriptRunnerTest, WaitsCountFramesAndSeconds) {
    play("wait 3\nkey Escape\nwait 0.05s\nkey Enter\n");
    EXPECT_EQ(target.frames, (std::vector<std::string>{"", "", "", "keydown 27", "keyup 27", "", "", "", "keydown 13",
                                                       "keyup 13", "close"}));
}

TEST_F(ScriptRunnerTest, UntilWindowHoldsTheScriptUntilTheWindowOpens) {
    const ParsedScript script = parseScript("until window Title\nkey Space\n");
    ScriptRunner runner(script.commands, target);
    for (int frame = 0; frame < 50; ++frame) {
        ASSERT_EQ(runner.frame(), ScriptRunner::State::Running);
        EXPECT_EQ(runner.currentLine(), 1);
    }
    target.openWindows.insert("Title");
    runner.frame();
    EXPECT_EQ(runner.currentLine(), 2);
    EXPECT_EQ(target.frames.back(), "keydown 32") << "the next command starts in the frame the window opened";
}

TEST_F(ScriptRunnerTest, UntilWindowClosedHoldsTheScriptWhileTheWindowIsOpen) {
    target.openWindows.insert("Packs");
    const ParsedScript script = parseScript("until window Packs closed\nkey Space\n");
    ScriptRunner runner(script.commands, target);
    for (int frame = 0; frame < 10; ++frame) {
        ASSERT_EQ(runner.frame(), ScriptRunner::State::Running);
        EXPECT_EQ(runner.currentLine(), 1);
    }
    target.openWindows.clear();
    runner.frame();
    EXPECT_EQ(runner.currentLine(), 2);
}

// message is the whole failure text; status is the expected exit code.
struct FailingScript {
    const char* text;
    const char* message;  // the whole failure
    int status;
};

class FailingScripts : public ScriptRunnerTest, public ::testing::WithParamInterface<FailingScript> {};

// One setup serves every case: Title and Title_Top are open, one engine error is queued, shots
// fail, two sources are live, and Title has three controls (shown and enabled, hidden, and
// disabled). There is also a five-item grid with four items per page, and start-level answers that
// the level is locked.
TEST_P(FailingScripts, StopWithTheLineAndTheReason) {
    target.openWindows.insert("Title");
    target.openWindows.insert("Title_Top");
    target.errors.push_back("Level: the file \"x.xml\" has no settings");
    target.shotProblem = "cannot write the shot \"/nowhere/a.png\"";
    target.figures[Figure::Sources] = 2;
    target.controls[{"Title", 1}] = ControlView{{512, 424}, true, true};
    target.controls[{"Title", 2}] = ControlView{{512, 496}, false, true};
    target.controls[{"Title", 3}] = ControlView{{512, 568}, true, false};
    target.grid = PagedGridView{5, 4, 0, false, kPreviousId, kNextId};
    target.startProblem = "level 3 of pack 0 is locked for this profile";
    // stopAtClose is false, so quit cases run until the grace period ends and they fail.
    EXPECT_EQ(play(GetParam().text, false), ScriptRunner::State::Failed);
    EXPECT_EQ(runner_->failure(), GetParam().message);
    EXPECT_EQ(runner_->failureStatus(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Replay, FailingScripts,
    ::testing::Values(
        FailingScript{"wait 1\nuntil window Players timeout 10\n",
                      "line 2: the window \"Players\" did not open within 10 frames (open: \"Title\", \"Title_Top\")",
                      kExitExpectation},
        FailingScript{"until window Title closed timeout 5\n",
                      "line 1: the window \"Title\" did not close within 5 frames (open: \"Title\", \"Title_Top\")",
                      kExitExpectation},
        FailingScript{"# check\nexpect window Title closed\n",
                      "line 2: expected the window \"Title\" closed, but it is open (open: \"Title\", \"Title_Top\")",
                      kExitExpectation},
        FailingScript{"expect window Title open\nexpect window Shop open\n",
                      "line 2: expected the window \"Shop\" open, but it is closed (open: \"Title\", \"Title_Top\")",
                      kExitExpectation},
        FailingScript{"wait 2\nexpect error none\n",
                      "line 2: expected no engine error, got \"Level: the file \"x.xml\" has no settings\"",
                      kExitExpectation},
        FailingScript{"wait 1\n\nquit\n", "line 3: the game did not stop after the close request", kExitExpectation},
        FailingScript{"key Space\n", "end of script: the game did not stop after the close request", kExitExpectation},
        FailingScript{"click-control Title 9\n", "line 1: the window \"Title\" has no control 9", kExitExpectation},
        FailingScript{"click-control Title 2\n", "line 1: control 2 of the window \"Title\" is hidden",
                      kExitExpectation},
        FailingScript{"click-control Title 3\n", "line 1: control 3 of the window \"Title\" is disabled",
                      kExitExpectation},
        FailingScript{"click-control Shop 1\n",
                      "line 1: the window \"Shop\" was not open and at rest within 1800 frames (open: \"Title\", "
                      "\"Title_Top\")",
                      kExitExpectation},
        FailingScript{"click-item Title 5\n",
                      "line 1: the grid of the window \"Title\" has 5 items laid out; there is no item 5",
                      kExitExpectation},
        FailingScript{"click-item Title 4\n", "line 1: control 2 of the window \"Title\" is hidden", kExitExpectation},
        FailingScript{"dismiss Title 9\n", "line 1: the window \"Title\" has no control 9", kExitExpectation},
        FailingScript{"start-level 0 3\n", "line 1: level 3 of pack 0 is locked for this profile", kExitExpectation}));

// Five frames pass with nothing logged while Title moves; the click starts in the first frame
// after it stops.
TEST_F(ScriptRunnerTest, ClickControlWaitsForTheWindowToRestThenClicksTheControlsCentre) {
    target.openWindows.insert("Title");
    target.movingWindows.insert("Title");
    target.controls[{"Title", 1}] = ControlView{{512, 424}, true, true};
    const ParsedScript script = parseScript("click-control Title 1\n");
    ScriptRunner runner(script.commands, target);
    for (int frame = 0; frame < 5; ++frame) {
        runner.frame();
        target.frames.emplace_back();
    }
    target.movingWindows.clear();
    while (runner.frame() == ScriptRunner::State::Running && target.frames.back() != "close") {
        target.frames.emplace_back();
    }
    EXPECT_EQ(target.frames,
              (std::vector<std::string>{"", "", "", "", "", "move 512,424", "down1 512,424", "up1 512,424", "close"}));
}

// With 12 items per page from page 0, item 25 is on page 2, so Next is clicked twice before
// 125,200. Item 3 is back on page 0, so Previous is clicked twice before 103,200. Empty frames are
// dropped, so only the order of inputs is compared.
TEST_F(ScriptRunnerTest, ClickItemTurnsPagesWithTheWindowsOwnButtonsThenClicksTheItem) {
    target.openWindows.insert("Levels");
    target.controls[{"Levels", kPreviousId}] = ControlView{kPreviousButton, true, true};
    target.controls[{"Levels", kNextId}] = ControlView{kNextButton, true, true};
    target.grid = PagedGridView{30, 12, 0, false, kPreviousId, kNextId};
    play("click-item Levels 25\nclick-item Levels 3\n");
    std::vector<std::string> inputs;
    std::copy_if(target.frames.begin(), target.frames.end(), std::back_inserter(inputs),
                 [](const std::string& frame) { return !frame.empty(); });
    const std::vector<std::string> next{"move 980,700", "down1 980,700", "up1 980,700"};
    const std::vector<std::string> previous{"move 40,700", "down1 40,700", "up1 40,700"};
    std::vector<std::string> expected;
    for (const auto* clicks : {&next, &next}) {
        expected.insert(expected.end(), clicks->begin(), clicks->end());
    }
    expected.insert(expected.end(), {"move 125,200", "down1 125,200", "up1 125,200"});
    for (const auto* clicks : {&previous, &previous}) {
        expected.insert(expected.end(), clicks->begin(), clicks->end());
    }
    expected.insert(expected.end(), {"move 103,200", "down1 103,200", "up1 103,200", "close"});
    EXPECT_EQ(inputs, expected);
}

// Nothing is done while turning is true; the first frame after it clears moves to item 1 at
// 101,200.
TEST_F(ScriptRunnerTest, ClickItemWaitsWhileThePageTurns) {
    target.openWindows.insert("Levels");
    target.grid = PagedGridView{30, 12, 0, true, kPreviousId, kNextId};
    const ParsedScript script = parseScript("click-item Levels 1\n");
    ScriptRunner runner(script.commands, target);
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_EQ(runner.frame(), ScriptRunner::State::Running);
        EXPECT_EQ(target.frames.back(), "");
    }
    target.grid->turning = false;
    runner.frame();
    EXPECT_EQ(target.frames.back(), "move 101,200");
}

// The control moves halfway through the settle time. The single click lands at its new point, so
// the position is read when clicking, not when the window first appears.
TEST_F(ScriptRunnerTest, DismissByIdClicksTheButtonWhereItIsOnceTheWindowHasSettled) {
    target.openWindows.insert("Trophy_Get");
    target.controls[{"Trophy_Get", 1}] = ControlView{{512, 300}, true, true};
    const ParsedScript script = parseScript("dismiss Trophy_Get 1\n");
    ScriptRunner runner(script.commands, target);
    for (int frame = 0; frame < kDismissSettleFrames / 2; ++frame) {
        runner.frame();
    }
    target.controls[{"Trophy_Get", 1}] = ControlView{{512, 494}, true, true};
    for (int frame = 0; frame < kDismissSettleFrames; ++frame) {
        target.frames.emplace_back();
        runner.frame();
    }
    EXPECT_EQ(std::count(target.frames.begin(), target.frames.end(), "up1 512,494"), 1)
        << "the window came in while the click waited";
}

TEST_F(ScriptRunnerTest, StartLevelChoosesTheLevelOnceTheScreensRestAndHoldsTheScriptUntilItIsPlayed) {
    target.movingWindows.insert("Packs");
    const ParsedScript script = parseScript("start-level 1 4\nkey Space\n");
    ScriptRunner runner(script.commands, target);
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_EQ(runner.frame(), ScriptRunner::State::Running);
    }
    EXPECT_EQ(target.frames.front(), "") << "not chosen while a window moves";
    target.movingWindows.clear();
    for (int frame = 0; frame < 20; ++frame) {
        ASSERT_EQ(runner.frame(), ScriptRunner::State::Running);
        EXPECT_EQ(runner.currentLine(), 1);
    }
    EXPECT_EQ(target.frames.front(), "start 1 4") << "chosen once";
    target.levelPlaying = true;
    runner.frame();
    EXPECT_EQ(target.frames.back(), "start 1 4 | keydown 32");
}

// The writer receives one JSON line in the first frame; level is null because the view has none.
TEST_F(ScriptRunnerTest, StateWritesOneJsonLineOfTheGame) {
    target.state.windows = {"Levels", "Packs_Menu"};
    target.state.profile = ProfileView{"Ada", 120, 7, 5};
    const ParsedScript script = parseScript("state\n");
    ScriptRunner runner(script.commands, target);
    std::vector<std::string> lines;
    runner.setStateWriter([&lines](const std::string& line) { lines.push_back(line); });
    runner.frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"{\"windows\":[\"Levels\",\"Packs_Menu\"],\"profile\":{\"name\":"
                                               "\"Ada\",\"coins\":120,\"stars\":7,\"hearts\":5},\"level\":null}"}));
}

// The close is requested once, at once. The runner then stays Running for kQuitGraceFrames frames
// and fails on the next one.
TEST_F(ScriptRunnerTest, AQuitWaitsForTheGameToStop) {
    const ParsedScript script = parseScript("quit\n");
    ScriptRunner runner(script.commands, target);
    for (int frame = 0; frame < kQuitGraceFrames; ++frame) {
        ASSERT_EQ(runner.frame(), ScriptRunner::State::Running) << "frame " << frame;
    }
    EXPECT_TRUE(runner.closeRequested());
    EXPECT_EQ(target.frames.front(), "close") << "one close request, at once";
    EXPECT_EQ(runner.frame(), ScriptRunner::State::Failed);
}

TEST_F(ScriptRunnerTest, AShotHoldsTheScriptUntilItIsTakenAndAFailedOneFails) {
    const ParsedScript script = parseScript("shot a.png\nkey Space\n");
    ScriptRunner runner(script.commands, target);
    runner.frame();
    runner.frame();
    EXPECT_EQ(runner.currentLine(), 1) << "the script waits for the drawn frame";
    target.pendingShot = false;
    runner.frame();
    EXPECT_EQ(runner.currentLine(), 2);

    JournalTarget failing;
    failing.shotProblem = "cannot write the shot \"a.png\"";
    ScriptRunner failingRunner(script.commands, failing);
    failingRunner.frame();
    failing.pendingShot = false;
    EXPECT_EQ(failingRunner.frame(), ScriptRunner::State::Failed);
    EXPECT_EQ(failingRunner.failure(), "line 1: cannot write the shot \"a.png\"");
    EXPECT_EQ(failingRunner.failureStatus(), kExitFailed);
}

// Each stroke is dragged separately. The zero-length second stroke still takes six move steps, the
// same as the 60-pixel first one.
TEST_F(ScriptRunnerTest, SolveDragsAlongEveryStrokeTheBoardGives) {
    target.strokes = {{{0, 0}, {60, 0}}, {{5, 40}, {5, 40}}};
    play("solve\n");
    const std::vector<std::string> expected{"move 0,0",   "down1 0,0", "move 10,0", "move 20,0", "move 30,0",
                                            "move 40,0",  "move 50,0", "move 60,0", "up1 60,0",  "move 5,40",
                                            "down1 5,40", "move 5,40", "move 5,40", "move 5,40", "move 5,40",
                                            "move 5,40",  "move 5,40", "up1 5,40",  "close"};
    EXPECT_EQ(target.frames, expected);
}

// Only the first two of the three empty cells are clicked, each followed by kMistakeGapFrames
// empty frames.
TEST_F(ScriptRunnerTest, MistakesClickEachWrongCellAMomentApart) {
    target.emptyCells = {{1, 2}, {3, 4}, {5, 6}};
    play("mistakes 2\n");
    std::vector<std::string> expected{"move 1,2", "down1 1,2", "up1 1,2"};
    expected.insert(expected.end(), kMistakeGapFrames, "");
    expected.insert(expected.end(), {"move 3,4", "down1 3,4", "up1 3,4"});
    expected.insert(expected.end(), kMistakeGapFrames, "");
    expected.push_back("close");
    EXPECT_EQ(target.frames, expected);
}

TEST_F(ScriptRunnerTest, HintClicksTheHintButton) {
    target.hint = TAV::TS_POINT{924, 690};
    play("hint\n");
    EXPECT_EQ(target.frames, (std::vector<std::string>{"move 924,690", "down1 924,690", "up1 924,690", "close"}));
}

TEST_F(ScriptRunnerTest, DismissClicksEachTimeTheWindowShowsAndGoesOnOnceItStaysAway) {
    const ParsedScript script = parseScript("dismiss Trophy_Get 512 494\nkey Space\n");
    ScriptRunner runner(script.commands, target);
    const auto playFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            target.frames.emplace_back();
            runner.frame();
        }
    };
    const auto clicks = [&] { return std::count(target.frames.begin(), target.frames.end(), "up1 512,494"); };
    playFrames(kDismissQuietFrames / 2);
    target.openWindows.insert("Trophy_Get");
    playFrames(kDismissSettleFrames + 4);
    EXPECT_EQ(target.frames.back(), "up1 512,494") << "the button is clicked once the window has settled";
    playFrames(kDismissSettleFrames);
    EXPECT_EQ(clicks(), 1);
    playFrames(kDismissSettleFrames + 4);
    EXPECT_EQ(clicks(), 2) << "the next announcement, open at once, is clicked too";
    target.openWindows.clear();
    playFrames(kDismissSettleFrames + kDismissQuietFrames / 2);
    EXPECT_EQ(runner.currentLine(), 1) << "another announcement may still come";
    playFrames(kDismissQuietFrames);
    EXPECT_NE(runner.currentLine(), 1);
    EXPECT_EQ(std::count(target.frames.begin(), target.frames.end(), "keydown 32"), 1);
    EXPECT_EQ(clicks(), 2);
}

// Memory 50000 is measured as start and becomes 55000, which is within 10% (5000) and passes.
// Records go from 120 to 130; 10 is more than 5% of 120 (6), so that expectation fails.
// currentLine 0 marks the appended quit.
TEST_F(ScriptRunnerTest, MeasuresAreReportedAndExpectationsCompareWithThem) {
    std::vector<std::string> reports;
    const ParsedScript script = parseScript(
        "measure memory as start\nmeasure sources\nwait 1\nexpect memory within 10% of start\n"
        "expect sources at most 0\n");
    ScriptRunner runner(script.commands, target);
    runner.setReporter([&reports](const std::string& line) { reports.push_back(line); });
    target.figures[Figure::Memory] = 50000;
    runner.frame();
    target.figures[Figure::Memory] = 55000;
    runner.frame();
    runner.frame();
    EXPECT_EQ(reports, (std::vector<std::string>{"line 1: memory start 50000 kB", "line 2: sources 0 sources"}));
    EXPECT_EQ(runner.currentLine(), 0) << "both expectations held: 10% of 50000 kB is 5000 kB";

    const ParsedScript growing = parseScript("measure records as first\nwait 1\nexpect records within 5% of first\n");
    ScriptRunner growingRunner(growing.commands, target);
    target.figures[Figure::Records] = 120;
    growingRunner.frame();
    target.figures[Figure::Records] = 130;
    growingRunner.frame();
    EXPECT_EQ(growingRunner.frame(), ScriptRunner::State::Failed);
    EXPECT_EQ(growingRunner.failure(), "line 3: records is 130 records, more than 5% away from first (120 records)");
}

// Sources fall from 4 to 1 in three holds of kSettlePollMilliseconds, all inside the first frame,
// so key Space lands in that frame's entry.
TEST_F(ScriptRunnerTest, SettleHoldsTheGameInOneFrameWhileSoundsPlayOut) {
    target.figures[Figure::Sources] = 4;
    play("settle sources 1\nkey Space\n");
    EXPECT_EQ(target.heldMilliseconds, 3 * kSettlePollMilliseconds);
    EXPECT_EQ(target.frames.front(), "keydown 32") << "no frame passed while the sounds ended";
}

// dismiss gives up after 50 clicks because Title never closes here. With timeout 0, settle makes
// no hold at all, so both sources are still live and it fails.
INSTANTIATE_TEST_SUITE_P(
    Board, FailingScripts,
    ::testing::Values(
        FailingScript{"solve\n", "line 1: no level with a closed filled cell is being played", kExitExpectation},
        FailingScript{"mistakes 1\n", "line 1: the board has 0 closed empty cells, not 1", kExitExpectation},
        FailingScript{"hint\n", "line 1: no level is being played, so there is no hint button", kExitExpectation},
        FailingScript{"dismiss Title 1 1\n",
                      "line 1: the window \"Title\" is still open after 50 clicks on its button "
                      "(open: \"Title\", \"Title_Top\")",
                      kExitExpectation},
        FailingScript{"expect memory within 5% of start\n", "line 1: nothing was measured as \"start\"",
                      kExitExpectation},
        FailingScript{"wait 1\nexpect sources at most 0\n", "line 2: sources is 2 sources, more than 0",
                      kExitExpectation},
        FailingScript{"settle sources 0 timeout 0\n", "line 1: 2 sound sources are still live, not 0",
                      kExitExpectation}));

}  // namespace
}  // namespace replay::testing
