// Applying a line: the reveal wave with its sounds, rewards and bonuses,
// errors against the lives, hints earned and spent, and the win and loss.
#include <gtest/gtest.h>

#include "tests/game/puzzle/play_fixture.h"

namespace game::testing {
namespace {

using PlayRules = PlayWorld;

// Checks what applying a line does, with each line drawn as a press, drag and release on a
// PlayWorld level. The logic resolves every cell at once while the reveals play as a wave, so
// sounds and some counter changes come later through runReveals, bonus flights or hint arrivals.
// Counters set before loading, such as rewards, lives and hint limits, shape each case.
TEST_F(PlayRules, LineRevealsAsAWaveFromTheAnchor) {
    ASSERT_TRUE(load({{"#.#.#"}}));
    drag(0, 0, 0, 4);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"fulltileclick"}) << "only the first cell sounds at once";
    // Each cell waits 0.1 s longer than the one before it, which is the reveal step the fixture
    // sets.
    const float expected[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f};
    for (int col = 0; col < 5; ++col) {
        EXPECT_FLOAT_EQ(process.CellAt(0, col)->revealDelay, expected[col]) << col;
        EXPECT_TRUE(process.CellAt(0, col)->Resolved()) << "the logic counts every cell at once";
    }
    EXPECT_EQ(counters.errors, 2) << "the fill tool on two empty cells";
    runReveals();
    // Filled cells sound "fulltileclick" and the two wrongly filled empty cells sound
    // "errorclick", in wave order.
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"fulltileclick", "errorclick", "fulltileclick", "errorclick",
                                                     "fulltileclick"}));
}

TEST_F(PlayRules, OpenCellsAreSkippedWithoutAGapInTheWave) {
    ASSERT_TRUE(load({{"....."}}));
    // The first drag opens column 1 alone. The second drag skips it, so columns 2 and 3 get 0.1
    // and 0.2 instead of 0.2 and 0.3.
    drag(0, 1, 0, 1, TAV::kMouseRight);
    drag(0, 0, 0, 3, TAV::kMouseRight);
    EXPECT_FLOAT_EQ(process.CellAt(0, 2)->revealDelay, 0.1f);
    EXPECT_FLOAT_EQ(process.CellAt(0, 3)->revealDelay, 0.2f);
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"emptytileclick", "emptytileclick"}));
    EXPECT_EQ(counters.errors, 0);
}

TEST_F(PlayRules, RightDragWithTheSwitchOnFillCrossesAndPaysOnlyTheBasicReward) {
    counters.sunimeOne = 3;
    counters.sunimeBonus = 50;
    // The right button crosses because the host reports the tool switch as on by default. Both
    // filled cells are crossed as errors and earn 2 × 3 = 6.
    ASSERT_TRUE(load({{"##."}, "", "0 0", 2}));
    drag(0, 0, 0, 2, TAV::kMouseRight);
    EXPECT_EQ(counters.errors, 2);
    EXPECT_EQ(host.count("error mark"), 2);
    EXPECT_EQ(counters.sunimeEarned, 6) << "crossed filled cells pay sunimeOne, never their bonus";
    EXPECT_EQ(counters.sunimeShown, 6);
    EXPECT_EQ(host.count("bonus 0,0") + host.count("bonus 0,1"), 0);
    EXPECT_EQ(shownRow(0), "##.");
    EXPECT_EQ(host.count("win"), 1) << "crossed filled cells still count for the win";
}

TEST_F(PlayRules, CorrectBonusCellStartsItsFlightAndEarnsTheBonus) {
    counters.sunimeOne = 2;
    counters.sunimeBonus = 10;
    ASSERT_TRUE(load({{"#.", ".#"}, "", "0 0", 1}));
    // Only one filled cell gets the bonus, so the test picks whichever of the two has it set.
    const GG_ELEMENT* bonus =
        process.filledCells()[0]->bonus != 0 ? process.filledCells()[0] : process.filledCells()[1];
    drag(bonus->row, bonus->col, bonus->row, bonus->col);
    EXPECT_EQ(host.count("bonus " + RecordingHost::at(*bonus)), 1);
    EXPECT_EQ(counters.sunimeEarned, 12);
    EXPECT_EQ(counters.sunimeShown, 2) << "the flight adds the bonus to the shown counter on arrival";
}

TEST_F(PlayRules, ThirdErrorLosesOnceAndTheLineIsStillOpened) {
    counters.lives = 3;
    ASSERT_TRUE(load({{"...#..#"}}));
    // Filling all seven cells goes wrong on five empty ones; the third error loses, and the later
    // errors do not lose again.
    drag(0, 0, 0, 6);
    EXPECT_EQ(counters.errors, 5);
    EXPECT_EQ(host.count("lose"), 1);
    EXPECT_EQ(counters.finished, 1);
    EXPECT_EQ(host.count("win"), 0) << "the line completed the picture, but the level already ended";
    EXPECT_EQ(shownRow(0), "...#..#");
    counters.finished = 0;
    counters.errors = 0;
    process.TestWin();
    EXPECT_EQ(host.count("win"), 1) << "a second chance on a completed board wins at once";
}

TEST_F(PlayRules, WinsWhenEveryFilledCellIsOpenWhateverEmptyCellsRemain) {
    ASSERT_TRUE(load({{"#..#", "...."}}));
    drag(0, 0, 0, 0);
    EXPECT_EQ(host.count("win"), 0);
    // One of the two filled cells is open, and the share counts only filled cells.
    EXPECT_DOUBLE_EQ(process.OpenedShare(), 0.5);
    drag(0, 3, 0, 3);
    EXPECT_EQ(host.count("win"), 1);
    EXPECT_EQ(counters.finished, 1);
    EXPECT_EQ(shownRow(1), "????");
}

TEST_F(PlayRules, LevelWithoutFilledCellsIsWonOnItsFirstUpdate) {
    ASSERT_TRUE(load({{"..", "x."}}));
    EXPECT_EQ(host.count("win"), 0);
    // Loading alone does not win, and two updates produce exactly one win.
    process.Update();
    process.Update();
    EXPECT_EQ(host.count("win"), 1);
}

struct HintCase {
    const char* name;
    int maxHints;
    bool inApp;
    // Hints available after each single correct opening.
    std::vector<int> hintsAfter;
};

class HintEarning : public PlayRules, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintEarning, PaysEachThresholdPassedStrictly) {
    counters.maxHints = GetParam().maxHints;
    counters.inAppEdition = GetParam().inApp ? 1 : 0;
    // Ten filled cells are opened one at a time. With 4 hints a threshold falls every 10 / 5 = 2
    // cells, so hints arrive after the 3rd, 5th, 7th and 9th openings. With 2 hints a threshold
    // falls every 10 / 3 cells, so hints arrive after the 4th and 7th openings.
    ASSERT_TRUE(load({{"##########"}}));
    std::vector<int> hints;
    for (int col = 0; col < 10; ++col) {
        drag(0, col, 0, col);
        hints.push_back(counters.hints);
    }
    EXPECT_EQ(hints, GetParam().hintsAfter);
    EXPECT_EQ(counters.hintsEarned, GetParam().inApp ? 0 : hints.back());
}

INSTANTIATE_TEST_SUITE_P(Thresholds, HintEarning,
                         ::testing::Values(HintCase{"FifthsOfTheFilledCells", 4, false, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}},
                                           HintCase{"ThirdsOfTheFilledCells", 2, false, {0, 0, 0, 1, 1, 1, 2, 2, 2, 2}},
                                           HintCase{"InAppEditionNeverEarns", 4, true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
                         [](const ::testing::TestParamInfo<HintCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST_F(PlayRules, ThresholdPassedAtTheMaximumPaysAfterAHintIsSpent) {
    counters.maxHints = 1;
    counters.hints = 1;
    ASSERT_TRUE(load({{"####"}}));
    // Opening three of four cells passes the threshold at 4 / 2 = 2, but the hints are already at
    // their maximum of 1, so nothing is paid yet.
    drag(0, 0, 0, 2);
    EXPECT_EQ(counters.hints, 1);
    EXPECT_EQ(counters.hintsEarned, 0);
    process.UseHint();
    EXPECT_EQ(counters.hints, 0);
    process.HintArrived(*process.CellAt(0, 3));
    EXPECT_EQ(counters.hintsEarned, 1) << "the pending threshold pays on the next correct filled opening";
    EXPECT_EQ(counters.hints, 1);
}

TEST_F(PlayRules, HintFliesToAClosedUnlockedFilledCellAndOpensItOnArrival) {
    ASSERT_TRUE(load({{"#.#.#"}}));
    drag(0, 0, 0, 0);
    counters.hints = 1;
    process.CellAt(0, 4)->locked = 1;
    process.UseHint();
    ASSERT_EQ(host.count("hint flight 0,2"), 1) << "the only closed, unlocked filled cell";
    // Input stays blocked from UseHint until HintArrived opens the target cell.
    EXPECT_EQ(counters.inputBlocked, 1);
    EXPECT_EQ(counters.hints, 0);
    EXPECT_EQ(counters.hintsUsed, 1);
    EXPECT_EQ(host.count("call to action"), 1);
    process.HintArrived(*process.CellAt(0, 2));
    EXPECT_EQ(counters.inputBlocked, 0);
    EXPECT_TRUE(process.CellAt(0, 2)->Resolved());
    EXPECT_EQ(host.count("hint used"), 1);
    EXPECT_EQ(host.sounds.back(), "fulltileclick");
    EXPECT_EQ(counters.errors, 0);
}

TEST_F(PlayRules, HintWithNoCellLeftDoesNothingAndKeepsTheHint) {
    counters.hints = 2;
    ASSERT_TRUE(load({{"#."}}));
    process.CellAt(0, 0)->locked = 1;
    // The only filled cell is locked, so no hint target exists and UseHint changes nothing.
    EXPECT_EQ(process.ChooseHintCell(), nullptr);
    process.UseHint();
    EXPECT_EQ(counters.hints, 2);
    EXPECT_EQ(counters.inputBlocked, 0);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(PlayRules, InAppEditionSpendsNoHint) {
    counters.inAppEdition = 1;
    ASSERT_TRUE(load({{"##"}}));
    process.UseHint();
    EXPECT_EQ(counters.hints, 0);
    EXPECT_EQ(counters.hintsUsed, 0);
    // Input is still blocked, although no hint is spent or counted as used.
    EXPECT_EQ(counters.inputBlocked, 1);
}

}  // namespace
}  // namespace game::testing
