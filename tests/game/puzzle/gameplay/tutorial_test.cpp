// The tutorial: what each kind of step waits for, what a step blocks, and
// how the steps of one level hand over to the next level or end the
// tutorial for the profile.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/runtime/key_codes.h"
#include "game/puzzle/tutorial/gg_tutorial.h"
#include "tests/game/puzzle/gameplay/gameplay_world.h"

namespace game::testing {
namespace {

class TutorialTest : public GameplayWorld {
protected:
    // Steps written as the tutorial file's "level" elements.
    void LoadSteps(const std::string& levels) {
        // The document is a fixture member, so it lives as long as the test; Load is handed its
        // root, the tutorial element that wraps the given level elements.
        ASSERT_TRUE(document_.load_string(("<tutorial>" + levels + "</tutorial>").c_str()));
        // Calling Scene() here builds the scene if nothing has built it yet, so a test changes the
        // shell or files before LoadSteps and, like every test below, loads the heart level first.
        tutorial_ = std::make_unique<GG_TUTORIAL>(Scene(), shell);
        tutorial_->Load(document_.document_element());
    }

    // A click as the shell routes it: the tutorial sees the press first and
    // the release last.
    void ClickWithTutorial(int row, int col, int button = 1) {
        // Each half ends with endUpdate, as a shell frame would, so the press and the release
        // reach the input in separate updates.
        PointAt(row, col);
        input->keyDown(button);
        tutorial_->OnKeyDown(button);
        Scene().OnKeyDown(button);
        input->endUpdate();
        input->keyUp(button);
        Scene().OnKeyUp(button);
        // Because the scene handles the release before the tutorial, the tutorial checks its step
        // against a board the scene has already changed.
        tutorial_->OnKeyUp(button);
        input->endUpdate();
    }

    // A key stroke as the shell routes it, like a click.
    void KeyWithTutorial(int key) {
        input->keyDown(key);
        tutorial_->OnKeyDown(key);
        Scene().OnKeyDown(key);
        input->endUpdate();
        input->keyUp(key);
        Scene().OnKeyUp(key);
        tutorial_->OnKeyUp(key);
        input->endUpdate();
    }

    // Valid only after LoadSteps has built the tutorial.
    GG_TUTORIAL& Tutorial() { return *tutorial_; }

private:
    pugi::xml_document document_;
    std::unique_ptr<GG_TUTORIAL> tutorial_;
};

// One row of the step-kind table: name becomes the test's suffix, step is the XML of a single step
// element, and act drives the fixture and the tutorial.
struct StepCase {
    const char* name;
    const char* step;
    std::function<void(TutorialTest&, GG_TUTORIAL&)> act;
    // The step has ended after the action.
    bool ends;
};

// Re-exports the protected input helpers as public so the free lambdas made by click and keys,
// which downcast the fixture to this class, can call them.
class StepKindTest : public TutorialTest, public ::testing::WithParamInterface<StepCase> {
public:
    using TutorialTest::ClickWithTutorial;
    using TutorialTest::KeyWithTutorial;
};

// An ENDLESS step follows the tested one, so ending it moves current from 0 to 1 instead of ending
// the tutorial; running stays true either way. For CellOpened, the click on (0, 1) makes current
// 1; for CellOutsideItsCellsIsLocked, the click on (0, 2) leaves it 0.
TEST_P(StepKindTest, EndsOnlyOnItsAction) {
    ASSERT_TRUE(LoadHeart());
    LoadSteps(std::string("<level id='0'>") + GetParam().step + "<step type='ENDLESS'/></level>");
    ASSERT_TRUE(Tutorial().Start(0));
    GetParam().act(*this, Tutorial());
    EXPECT_EQ(Tutorial().current, GetParam().ends ? 1 : 0);
    EXPECT_TRUE(Tutorial().running);
}

// The downcast holds because every StepCase runs inside StepKindTest; row, col and button are
// captured by value, so the lambda outlives this call.
auto click(int row, int col, int button = 1) {
    return
        [=](TutorialTest& test, GG_TUTORIAL&) { static_cast<StepKindTest&>(test).ClickWithTutorial(row, col, button); };
}

// The cursor goes right `steps` cells from the top-left corner, then `key`.
auto keys(int steps, int key) {
    // For example, keys(1, Space) presses the right arrow once, taking the cursor from (0, 0) to
    // (0, 1), then presses Space on that cell.
    return [=](TutorialTest& test, GG_TUTORIAL&) {
        auto& stepTest = static_cast<StepKindTest&>(test);
        for (int step = 0; step < steps; ++step) {
            stepTest.KeyWithTutorial(TAV::kKeyArrowRight);
        }
        stepTest.KeyWithTutorial(key);
    };
}

// In the heart level (0, 0) is empty and (0, 1) is the first closed filled cell, as the
// CLICK_BONUS test shows, so CELL and HINT steps name (0, 1) and CELL_EMPTY steps name (0, 0),
// crossed by X or by button 2.
const StepCase kStepCases[] = {
    {"CellOpenedWithTheKeyboard", "<step type='CELL'><cells><c>0 1</c></cells></step>", keys(1, TAV::kKeySpace), true},
    {"CellEmptyCrossedWithX", "<step type='CELL_EMPTY'><cells><c>0 0</c></cells></step>", keys(0, TAV::letterKey('X')),
     true},
    {"EndlessOnAnyKey", "<step type='ENDLESS'/>", keys(0, TAV::kKeySpace), true},
    {"CellOpened", "<step type='CELL'><cells><c>0 1</c></cells></step>", click(0, 1), true},
    {"CellOfTwoAfterTheFirst", "<step type='CELL'><cells><c>0 1</c><c>0 2</c></cells></step>", click(0, 1), false},
    {"CellOfTwoAfterBoth", "<step type='CELL'><cells><c>0 1</c><c>0 2</c></cells></step>",
     [](TutorialTest& test, GG_TUTORIAL& tutorial) {
         // A step naming two cells ends only after both are opened; after the first click alone it
         // still waits.
         click(0, 1)(test, tutorial);
         click(0, 2)(test, tutorial);
     },
     true},
    {"CellOutsideItsCellsIsLocked", "<step type='CELL'><cells><c>0 1</c></cells></step>", click(0, 2), false},
    {"CellEmptyCrossed", "<step type='CELL_EMPTY'><cells><c>0 0</c></cells></step>", click(0, 0, 2), true},
    {"ToolSwitched", "<step type='TOOL'/>", [](TutorialTest&, GG_TUTORIAL& tutorial) { tutorial.OnToolSwitched(); },
     true},
    {"ToolWaitsForTheSwitch", "<step type='TOOL'/>",
     [](TutorialTest&, GG_TUTORIAL& tutorial) {
         // Every control event except the tool switch, so a TOOL step must stay at index 0.
         tutorial.OnHintUsed();
         tutorial.OnStorePressed();
         tutorial.OnSelectionReset();
         tutorial.OnPausePressed();
     },
     false},
    {"HintUsed", "<step type='HINT'><cells><c>0 1</c></cells></step>",
     [](TutorialTest&, GG_TUTORIAL& tutorial) { tutorial.OnHintUsed(); }, true},
    {"HintCellCannotBeOpenedByHand", "<step type='HINT'><cells><c>0 1</c></cells></step>", click(0, 1), false},
    {"MakeErrorOnAnyRelease", "<step type='MAKERROR' blockelements='0'/>", click(9, 0), true},
    {"EndlessOnAnyRelease", "<step type='ENDLESS'/>", click(5, 5), true},
    {"StorePressed", "<step type='CLICK_STORE'/>",
     [](TutorialTest&, GG_TUTORIAL& tutorial) { tutorial.OnStorePressed(); }, true},
    {"SelectionDropped", "<step type='USE_RESET_SELECTION'/>",
     [](TutorialTest&, GG_TUTORIAL& tutorial) { tutorial.OnSelectionReset(); }, true},
    {"UnknownKindIsACellStep", "<step type='cell'><cells><c>0 1</c></cells></step>", click(0, 1), true},
};

// The name lambda makes each case's name the test's suffix, so the names must be unique and usable
// as gtest test names.
INSTANTIATE_TEST_SUITE_P(Tutorial, StepKindTest, ::testing::ValuesIn(kStepCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The hint step teaches the bulb: its cell opens neither by a click nor by
// a key on the cursor, and stays open to the hint.
TEST_F(TutorialTest, AHintStepsCellOpensNeitherByClickNorByKey) {
    ASSERT_TRUE(LoadHeart());
    // blockelements='0' leaves the other cells unlocked, which is why (0, 2) can still open at the
    // end.
    LoadSteps("<level id='0'><step type='HINT' blockelements='0'><cells><c>0 1</c></cells></step></level>");
    ASSERT_TRUE(Tutorial().Start(0));
    // Neither the click nor Space or Enter on the cursor over (0, 1) opens it; only the hint may.
    ClickWithTutorial(0, 1);
    KeyWithTutorial(TAV::kKeyArrowRight);
    KeyWithTutorial(TAV::kKeySpace);
    KeyWithTutorial(TAV::kKeyEnter);
    EXPECT_FALSE(Cell(0, 1).Resolved());
    EXPECT_EQ(Cell(0, 1).locked, 0) << "unlocked again for the hint";
    // The cursor is already on (0, 1), so one more step right reaches (0, 2), which Space opens
    // with the fill tool.
    KeyWithTutorial(TAV::kKeyArrowRight);
    KeyWithTutorial(TAV::kKeySpace);
    EXPECT_TRUE(Cell(0, 2).Resolved()) << "a cell the step does not name opens";
}

TEST_F(TutorialTest, DefaultBlocksLockEveryOtherCellAndEveryControl) {
    ASSERT_TRUE(LoadHeart());
    // (42, 42) lies outside the 10 x 10 board and is dropped, leaving one mark.
    LoadSteps("<level id='0'><step type='CELL'><cells><c>0 1</c><c>42 42</c></cells></step></level>");
    ASSERT_TRUE(Tutorial().Start(0));
    // With no blockelements attribute, only the cells the step names stay unlocked; every other
    // cell gets locked 1 and the hint, store and reset controls are disabled.
    EXPECT_EQ(Cell(0, 1).locked, 0);
    EXPECT_EQ(Cell(5, 5).locked, 1);
    const GG_GAMEPLAY_CONTROLS& controls = Scene().controls;
    EXPECT_EQ(controls.hintButton.disabled, 1);
    EXPECT_EQ(controls.storeButton.disabled, 1);
    EXPECT_EQ(controls.resetSelection.disabled, 1);
    EXPECT_TRUE(controls.toolSwitchBlocked);
    EXPECT_EQ(Tutorial().steps[0]->cellMarks.size(), 1u) << "a cell outside the board is ignored";
}

// CLICK_BONUS is turned into a CELL step when the tutorial starts.
TEST_F(TutorialTest, ClickBonusBecomesACellStepOnTheFirstClosedFilledCell) {
    ASSERT_TRUE(LoadHeart());
    LoadSteps("<level id='0'><step type='CLICK_BONUS'/><step type='ENDLESS'/></level>");
    ASSERT_TRUE(Tutorial().Start(0));
    const GG_TUTORIAL_STEP& step = *Tutorial().steps[0];
    EXPECT_EQ(step.type, kStepCell);
    ASSERT_EQ(step.cells.size(), 1u);
    // x holds the row and y the column, matching Cell(0, 1), which gets bonus 1.
    EXPECT_EQ(step.cells[0].x, 0);
    EXPECT_EQ(step.cells[0].y, 1);
    EXPECT_EQ(Cell(0, 1).bonus, 1);
}

// Ending level 0's only step stops the tutorial and lifts every lock, but a later level still has
// steps, so passed_tutorial stays false.
TEST_F(TutorialTest, AStepOfTheNextLevelFreesPlayUntilThatLevelStarts) {
    ASSERT_TRUE(LoadHeart());
    LoadSteps("<level id='0'><step type='ENDLESS'/></level><level id='1'><step type='ENDLESS'/></level>");
    ASSERT_TRUE(Tutorial().Start(0));
    ClickWithTutorial(5, 5);
    EXPECT_FALSE(Tutorial().running);
    EXPECT_EQ(Cell(6, 6).locked, 0);
    EXPECT_EQ(Scene().controls.hintButton.disabled, 0);
    EXPECT_FALSE(shell.player.passed_tutorial);
    // Steps are numbered across levels: level 1's first step has index 1, and Start(1) resumes
    // there.
    EXPECT_TRUE(Tutorial().Start(1));
    EXPECT_EQ(Tutorial().current, 1);
}

// With no later level, ending the last step marks the profile as having passed the tutorial and
// saves the profiles exactly once.
TEST_F(TutorialTest, TheLastStepPassesTheTutorialAndSaves) {
    ASSERT_TRUE(LoadHeart());
    LoadSteps("<level id='0'><step type='ENDLESS'/></level>");
    ASSERT_TRUE(Tutorial().Start(0));
    ClickWithTutorial(5, 5);
    EXPECT_FALSE(Tutorial().running);
    EXPECT_TRUE(shell.player.passed_tutorial);
    EXPECT_EQ(shell.saves, 1);
}

// The drop that ends a reset step is a release too: the step after it must
// still be seen and wait for a click of its own.
TEST_F(TutorialTest, TheReleaseThatEndsAStepDoesNotEndTheNextOne) {
    ASSERT_TRUE(LoadHeart());
    LoadSteps("<level id='0'><step type='USE_RESET_SELECTION'/><step type='ENDLESS'/><step type='ENDLESS'/></level>");
    ASSERT_TRUE(Tutorial().Start(0));
    // The reset arrives between a press and its release, as during a drag; the release at the next
    // line must not also end the ENDLESS step at index 1.
    Tutorial().OnKeyDown(1);
    Tutorial().OnSelectionReset();
    Tutorial().OnKeyUp(1);
    EXPECT_EQ(Tutorial().current, 1);
    // Only a full click of its own moves the tutorial on to index 2.
    ClickWithTutorial(5, 5);
    EXPECT_EQ(Tutorial().current, 2);
}

// Without listening, a step waiting for the tool switch or the reset tray
// would never end and every cell would stay locked.
TEST_F(TutorialTest, ARunningTutorialHearsTheControlsUntilItIsClosed) {
    ASSERT_TRUE(LoadHeart());
    LoadSteps("<level id='0'><step type='TOOL'/><step type='ENDLESS'/></level>");
    // A second Start must not add the tutorial to the listeners again.
    ASSERT_TRUE(Tutorial().Start(0));
    ASSERT_TRUE(Tutorial().Start(0));
    EXPECT_EQ(std::count(Scene().controls.listeners.begin(), Scene().controls.listeners.end(), &Tutorial()), 1)
        << "started twice, heard once";
    // Resources stay loaded while the tutorial runs, and Close both stops listening and unloads
    // them.
    EXPECT_TRUE(Tutorial().resourcesLoaded);
    Tutorial().Close();
    EXPECT_EQ(std::count(Scene().controls.listeners.begin(), Scene().controls.listeners.end(), &Tutorial()), 0);
    EXPECT_FALSE(Tutorial().resourcesLoaded);
}

TEST_F(TutorialTest, ALevelWithoutStepsDoesNotStartAndBlocksNothing) {
    ASSERT_TRUE(LoadHeart());
    // Steps exist only for level 1, so Start(0) fails and leaves every cell and control as the
    // scene set them.
    LoadSteps("<level id='1'><step type='ENDLESS'/></level>");
    EXPECT_FALSE(Tutorial().Start(0));
    EXPECT_EQ(Cell(0, 1).locked, 0);
    EXPECT_EQ(Scene().controls.hintButton.disabled, 0);
}

}  // namespace
}  // namespace game::testing
