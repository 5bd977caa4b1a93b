// The gameplay scene in play: input gating, purchases during play, the win
// sequence up to the finish window, the loss sequence with its dialogs and
// the second chance.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/gui/controls/tc_gui_button5.h"
#include "game/puzzle/trophies/trophy_rules.h"
#include "tests/game/puzzle/gameplay/gameplay_world.h"

namespace game::testing {
namespace {

using namespace TAV;

// Names of windows the scene opens. Tests register confirm windows under these names so that
// findOpen can see them.
constexpr const char* kFinish = "GP_Finish";
constexpr const char* kSecondChance = "Confirm_SecondChance";
constexpr const char* kSecondChanceBuy = "Confirm_SecondChanceBuy";
constexpr const char* kRestartFinish = "Confirm_Restart_Finish";
constexpr const char* kRestartNoHealth = "Confirm_Restart_NoHealth";

// The buy question's "buy" button (id 3), hung into a bare confirm window.
TC_GUI_OBJECT& AddBuyButton(G_WINDOW_CONFIRM& buy) {
    // Adds a button with the confirm's yes id to the window's root and returns it as found by id.
    // The tests can then read whether the scene enabled the buy option.
    buy.form.attach(*buy.form.root, std::make_unique<TC_GUI_BUTTON5>(kConfirmYesId, "buy.png"));
    return *buy.form.findById(kConfirmYesId);
}

// One input gate. Each case turns on at most one of the three blockers and says whether a click on
// (0, 1) opens the cell.
struct GateCase {
    const char* name;
    bool paused;
    bool blocked;
    // A modal window (a trophy announcement) is open over the board.
    bool modalOpen;
    bool opens;
};

class InputGateTest : public GameplayWorld, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InputGateTest, APressOpensACellOnlyWhileTheLevelTakesInput) {
    ASSERT_TRUE(LoadHeart());
    if (GetParam().paused) {
        Scene().Pause();
    }
    Scene().counters.inputBlocked = GetParam().blocked ? 1 : 0;
    if (GetParam().modalOpen) {
        // The window is marked modal before it opens, so it is shown as a modal window over the
        // board.
        shell.AddConfirm("Trophy_Get").modal = true;
        shell.windows.open("Trophy_Get", true);
    }
    ClickCell(0, 1);
    EXPECT_EQ(Cell(0, 1).Resolved(), GetParam().opens);
    // No case may leave a drag running: a refused press starts nothing.
    EXPECT_EQ(Scene().counters.dragging, 0);
}

// Only the ungated case opens the cell; any single blocker is enough to refuse it.
INSTANTIATE_TEST_SUITE_P(Gameplay, InputGateTest,
                         ::testing::Values(GateCase{"Playing", false, false, false, true},
                                           GateCase{"Paused", true, false, false, false},
                                           GateCase{"BlockedByADialog", false, true, false, false},
                                           GateCase{"UnderAModalWindow", false, false, true, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(InputGateTest, ResumeAfterPauseTakesInputAgain) {
    ASSERT_TRUE(LoadHeart());
    Scene().Pause();
    // Resume lifts the pause gate that Pause set, so the next click opens again.
    Scene().Resume();
    ClickCell(0, 1);
    EXPECT_TRUE(Cell(0, 1).Resolved());
}

using PurchaseTest = GameplayWorld;

TEST_F(PurchaseTest, BoughtHintsAndLivesReachThePlayingLevel) {
    ASSERT_TRUE(LoadHeart());
    shell.player.setCount("start_hint", 3);
    shell.player.setCount("errors", 5);
    // The profile's counts are set before the purchase events. Hints grow by the profile's 3, to
    // kProfileHints + 3, while lives end at the profile's 5 rather than a sum. The hint button and
    // the error panel follow the counters.
    Scene().OnPurchase("buy", "start_hint");
    Scene().OnPurchase("buy", "errors");
    Scene().OnPurchase("restore", "errors");
    EXPECT_EQ(Scene().counters.hints, kProfileHints + 3);
    EXPECT_EQ(Scene().controls.hintButton.count, kProfileHints + 3);
    EXPECT_EQ(Scene().counters.lives, 5);
    EXPECT_EQ(Scene().ambient.errorPanel.maximum, 5);
}

using WinTest = GameplayWorld;

// Returns the value recorded first under that name, or -1 when the trophy was never reported, so
// an unreported trophy fails any expected value.
double trophyValue(const RecordingShell& shell, const std::string& name) {
    const auto found = std::find_if(shell.trophies.begin(), shell.trophies.end(),
                                    [&](const auto& trophy) { return trophy.first == name; });
    return found == shell.trophies.end() ? -1.0 : found->second;
}

TEST_F(WinTest, ACleanWinRecordsThreeStarsStreaksAndTrophiesThenSaves) {
    ASSERT_TRUE(LoadHeart());
    // Two seconds pass before the board is finished, which becomes the level time that a new
    // profile's first win records as its shortest.
    RunSeconds(2.0f);
    OpenEveryFilledCell();
    const PlayerStatistics& statistics = shell.player.statistics;
    EXPECT_EQ(Scene().counters.inputBlocked, 1);
    // With no errors and no hints, the win gives three stars and unlocks the pack's second level.
    EXPECT_EQ(shell.player.packs[0].levels[0].stars, 3);
    EXPECT_EQ(shell.player.packs[0].levels[1].lock, 0);
    EXPECT_EQ(statistics.withoutHint, 1u);
    EXPECT_EQ(statistics.withoutError, 1u);
    EXPECT_EQ(statistics.score, static_cast<uint32_t>(Scene().counters.sunimeEarned));
    EXPECT_NEAR(statistics.minLevelTime, 2.0f, 0.1f);  // a new profile's first win sets the shortest time
    // Half of pack 1 matches one of the shell's two levels won.
    EXPECT_DOUBLE_EQ(trophyValue(shell, "tr_pack_1"), 0.5);
    EXPECT_DOUBLE_EQ(trophyValue(shell, "tr_stars_3"), 1.0);
    EXPECT_DOUBLE_EQ(trophyValue(shell, "tr_without_error"), 1.0);
    ASSERT_TRUE(shell.finishResults.has_value());
    EXPECT_EQ(shell.finishResults->errors, 0);
    EXPECT_EQ(shell.saves, 1);
    // The scene asks the shell to hold trophy announcements for a positive time after the win.
    EXPECT_GT(shell.trophyHold, 0.0f);
}

TEST_F(WinTest, EveryTrophyTheSceneJudgesHasARule) {
    ASSERT_TRUE(LoadHeart());
    // Spending a hint before winning sends the hint-related trophies along with the rest. Every
    // name reported during play must then appear among the rules built from a measure with one
    // pack.
    Scene().UseHint();
    RunSeconds(2.0f);
    OpenEveryFilledCell();
    ProfileMeasures measures;
    measures.packCompletion.resize(1);
    std::set<std::string> ruled;
    for (const TrophyMeasurement& measurement : trophyMeasurements(measures)) {
        ruled.insert(measurement.first);
    }
    ASSERT_FALSE(shell.trophies.empty());
    for (const auto& [name, value] : shell.trophies) {
        EXPECT_TRUE(ruled.contains(name)) << name << " is judged in play but has no rule";
    }
}

TEST_F(WinTest, AWinWithOneErrorGivesTwoStarsAndResetsOnlyTheErrorStreak) {
    // Both streaks start at 4. The single error below resets only the error streak to 0, and the
    // hint streak grows to 5.
    shell.player.statistics.withoutError = 4;
    shell.player.statistics.withoutHint = 4;
    ASSERT_TRUE(LoadHeart());
    // (9, 0) is empty, so filling it is the one error.
    ClickCell(9, 0);
    OpenEveryFilledCell();
    EXPECT_EQ(shell.player.packs[0].levels[0].stars, 2);
    EXPECT_EQ(shell.player.statistics.withoutError, 0u);
    EXPECT_EQ(shell.player.statistics.withoutHint, 5u);
}

TEST_F(WinTest, TheFinishWindowOpensOnlyAfterTheSweepAndEveryFlight) {
    shell.AddConfirm(kFinish);
    ASSERT_TRUE(LoadHeart());
    OpenEveryFilledCell();
    // The bonus cells opened last: their coins still fly when the sweep ends.
    ASSERT_GT(Scene().effects->size(), 0u);
    int frame = 0;
    // The loop gives the window up to 600 frames, which is ten seconds at 60 a second.
    for (; frame < 600 && shell.windows.findOpen(kFinish) == nullptr; ++frame) {
        RunFrames(1);
    }
    ASSERT_NE(shell.windows.findOpen(kFinish), nullptr);
    EXPECT_EQ(Scene().effects->size(), 0u);
    // A 406 pixel board at 420 pixels a second sweeps for about 1.37 s.
    EXPECT_GT(frame, static_cast<int>(std::sqrt(2.0 * 406 * 406) / 420.0 * 60.0));
}

class LossTest : public GameplayWorld {
protected:
    // Three empty cells of the bottom row filled: three errors, the level lost.
    void LoseInOneLine() {
        // The drag presses on (9, 0) and releases on (9, 2), so one selection fills three cells of
        // the bottom row at once.
        PointAt(9, 0);
        input->keyDown(1);
        Scene().OnKeyDown(1);
        PointAt(9, 2);
        input->keyUp(1);
        Scene().OnKeyUp(1);
    }
};

TEST_F(LossTest, TheRestartDialogWaitsForEveryErrorMark) {
    G_WINDOW_CONFIRM& restart = shell.AddConfirm(kRestartFinish);
    ASSERT_TRUE(LoadHeart());
    LoseInOneLine();
    EXPECT_EQ(Scene().counters.errors, 3);
    // The loss costs one heart and counts one bad level.
    EXPECT_EQ(shell.player.hearts.count, kProfileHearts - 1);
    EXPECT_EQ(shell.player.statistics.badLevel, 1u);
    ASSERT_NE(shell.windows.findOpen(kRestartFinish), nullptr);
    // Mark animation 4 frames at 16 a second, plus a ping of 0.5 s, per pending mark.
    EXPECT_NEAR(restart.delayShow, 3 * (0.25f + 0.5f), 1e-4f);
    // Marks appear one per ping.
    RunSeconds(0.45f);
    // The three pending marks appear one per 0.5 s ping: none at 0.45 s, the first by 0.55 s, the
    // second by 1.05 s and the third by 1.55 s. That is within the 3 × 0.75 = 2.25 s delayShow.
    EXPECT_EQ(Scene().ambient.errorPanel.shown.size(), 0u);
    RunSeconds(0.1f);
    EXPECT_EQ(Scene().ambient.errorPanel.shown.size(), 1u);
    RunSeconds(0.5f);
    EXPECT_EQ(Scene().ambient.errorPanel.shown.size(), 2u);
    RunSeconds(0.5f);
    EXPECT_EQ(Scene().ambient.errorPanel.shown.size(), 3u);
    // Pressing on the board while the dialog is up does nothing.
    ClickCell(0, 1);
    EXPECT_FALSE(Cell(0, 1).Resolved());
}

TEST_F(LossTest, TheLastHeartLostAsksWithTheNoHealthDialogWhichLeavesTheLevel) {
    // Starting with one heart makes this loss take the last one, so the no-health dialog replaces
    // the restart dialog even though both are registered.
    shell.player.hearts.count = 1;
    G_WINDOW_CONFIRM& noHealth = shell.AddConfirm(kRestartNoHealth);
    shell.AddConfirm(kRestartFinish);
    ASSERT_TRUE(LoadHeart());
    LoseInOneLine();
    EXPECT_EQ(shell.windows.findOpen(kRestartFinish), nullptr);
    ASSERT_NE(shell.windows.findOpen(kRestartNoHealth), nullptr);
    noHealth.onControlEvent(kConfirmYesId);
    // Yes on the no-health dialog leaves the level: the scene goes inactive and the level list is
    // shown once.
    EXPECT_FALSE(Scene().active);
    EXPECT_EQ(shell.levelListsShown, 1);
}

TEST_F(LossTest, AnsweringYesToRestartGivesAFreshBoardAndItsTutorial) {
    G_WINDOW_CONFIRM& restart = shell.AddConfirm(kRestartFinish);
    ASSERT_TRUE(LoadHeart());
    LoseInOneLine();
    // Yes restarts with zeroed counters, an open gate and the losing cells closed again, and it
    // starts the tutorial once.
    restart.onControlEvent(kConfirmYesId);
    EXPECT_TRUE(Scene().active);
    EXPECT_EQ(Scene().counters.errors, 0);
    EXPECT_EQ(Scene().counters.inputBlocked, 0);
    EXPECT_EQ(Cell(9, 0).state, EL_CLOSED);
    EXPECT_EQ(shell.tutorialStarts, 1);
}

TEST_F(LossTest, BuyingTheSecondChanceContinuesTheSameBoardWithoutErrors) {
    G_WINDOW_CONFIRM& offer = shell.AddConfirm(kSecondChance);
    G_WINDOW_CONFIRM& buy = shell.AddConfirm(kSecondChanceBuy);
    TC_GUI_OBJECT& buyButton = AddBuyButton(buy);
    shell.AddConfirm(kRestartFinish);
    ASSERT_TRUE(LoadHeart());
    LoseInOneLine();
    // With a second-chance offer registered, the offer opens instead of the restart dialog.
    ASSERT_NE(shell.windows.findOpen(kSecondChance), nullptr);
    EXPECT_EQ(shell.windows.findOpen(kRestartFinish), nullptr);
    // No on the offer leads to the buy question. Its buy button is enabled because the shell's
    // purchases can start.
    offer.onControlEvent(kConfirmNoId);
    EXPECT_TRUE(buyButton.enabled);
    buy.onControlEvent(kConfirmYesId);
    ASSERT_EQ(shell.purchases, std::vector<std::string>{"second_chance"});
    // The test calls ContinueLevel itself, where a finished purchase would. The errors and their
    // marks are cleared, the cells already opened stay open, and the board takes clicks again.
    Scene().ContinueLevel();
    EXPECT_EQ(Scene().counters.errors, 0);
    EXPECT_EQ(Scene().counters.inputBlocked, 0);
    EXPECT_EQ(Scene().ambient.errorPanel.HeldMarks(), 0u);
    EXPECT_TRUE(Cell(9, 0).Resolved());
    ClickCell(0, 1);
    EXPECT_TRUE(Cell(0, 1).Resolved());
}

TEST_F(LossTest, ARefusedOrCancelledPurchaseAsksTheSecondChanceQuestionAgain) {
    G_WINDOW_CONFIRM& offer = shell.AddConfirm(kSecondChance);
    G_WINDOW_CONFIRM& buy = shell.AddConfirm(kSecondChanceBuy);
    TC_GUI_OBJECT& buyButton = AddBuyButton(buy);
    // With purchases unable to start, the buy question must show its buy button disabled.
    shell.purchasesStart = false;
    ASSERT_TRUE(LoadHeart());
    LoseInOneLine();
    // Both answers to the buy question lead back to the second-chance offer. Yes still tries to
    // pay once, no does not, and the board stays lost with its three errors.
    for (const int answer : {kConfirmYesId, kConfirmNoId}) {
        offer.onControlEvent(kConfirmNoId);
        RunSeconds(3.0f);
        ASSERT_NE(shell.windows.findOpen(kSecondChanceBuy), nullptr);
        EXPECT_FALSE(buyButton.enabled) << "a purchase that cannot start is not offered";
        buy.onControlEvent(answer);
        RunSeconds(3.0f);
        EXPECT_NE(shell.windows.findOpen(kSecondChance), nullptr) << "answer " << answer;
        EXPECT_EQ(shell.windows.findOpen(kSecondChanceBuy), nullptr) << "answer " << answer;
        EXPECT_EQ(Scene().counters.inputBlocked, 1) << "the lost board stays closed";
        EXPECT_EQ(Scene().counters.errors, 3);
    }
    EXPECT_EQ(shell.purchases, std::vector<std::string>{"second_chance"}) << "only the buy answer tries to pay";
}

TEST_F(LossTest, ContinuingABoardTheLosingLineCompletedWinsAtOnce) {
    // One life means the first error loses the level.
    shell.player.setCount("errors", 1);
    ASSERT_TRUE(LoadHeart());
    OpenEveryFilledCell(0, 1);
    // (0, 0) is empty: filling it loses; the same line opens the last filled cell.
    Scene().process.ApplySelection(0, 0, 0, 1, kToolFill);
    ASSERT_EQ(Scene().counters.finished, 1);
    ASSERT_FALSE(shell.finishResults.has_value());
    Scene().ContinueLevel();
    EXPECT_TRUE(shell.finishResults.has_value());
    EXPECT_EQ(shell.player.packs[0].levels[0].stars, 3);
}

}  // namespace
}  // namespace game::testing
