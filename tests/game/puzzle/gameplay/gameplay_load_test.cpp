// Loading a level into the gameplay scene: what a good level starts with,
// and every way a load fails leaving the scene without a level.
#include <functional>

#include <gtest/gtest.h>

#include "engine/resources/tc_repository.h"
#include "engine/runtime/hooks.h"
#include "tests/game/puzzle/gameplay/gameplay_world.h"

namespace game::testing {
namespace {

using LoadTest = GameplayWorld;

TEST_F(LoadTest, AGoodLevelStartsActiveWithTheProfilesLivesAndHints) {
    ASSERT_TRUE(LoadHeart());
    GG_GAMEPLAY& scene = Scene();
    EXPECT_TRUE(scene.active);
    EXPECT_EQ(scene.paused, 0);
    EXPECT_EQ(scene.levelPath, kHeartLevel);
    EXPECT_EQ(scene.counters.lives, kProfileLives);
    EXPECT_EQ(scene.ambient.errorPanel.maximum, kProfileLives);
    EXPECT_EQ(scene.counters.hints, kProfileHints);
    EXPECT_EQ(scene.controls.hintButton.count, kProfileHints);
    // settings.xml: one coin per cell, five per bonus, four hints at most.
    EXPECT_EQ(scene.counters.sunimeOne, 1);
    EXPECT_EQ(scene.counters.sunimeBonus, 5);
    EXPECT_EQ(scene.counters.maxHints, 4);
    EXPECT_EQ(scene.process.filledCells().size(), 62u);
    EXPECT_NE(scene.process.filledCells().front()->finaleAnim, nullptr);
}

// The heart level has 2 x 2 blocks of 5 cells with 2-pixel gaps: each block's
// paper must lie under its own cells, or the drawn grid misleads the pointer.
TEST_F(LoadTest, EachBlockPictureStartsAtItsFirstCell) {
    ASSERT_TRUE(LoadHeart());
    constexpr int kBlockCells = 5;
    for (int blockRow = 0; blockRow < 2; ++blockRow) {
        for (int blockColumn = 0; blockColumn < 2; ++blockColumn) {
            const GG_ELEMENT& first = Cell(blockRow * kBlockCells, blockColumn * kBlockCells);
            const TAV::TS_VECTOR2 origin = Scene().ambient.BlockOrigin(blockColumn, blockRow);
            EXPECT_FLOAT_EQ(origin.x, static_cast<float>(first.rectOrigin.x)) << blockColumn << "," << blockRow;
            EXPECT_FLOAT_EQ(origin.y, static_cast<float>(first.rectOrigin.y)) << blockColumn << "," << blockRow;
        }
    }
}

TEST_F(LoadTest, AnInAppEditionStartsWithoutHints) {
    shell.inApp = true;
    ASSERT_TRUE(LoadHeart());
    EXPECT_EQ(Scene().counters.hints, 0);
}

TEST_F(LoadTest, LoadingAgainReplacesTheLevelWithFreshCounters) {
    ASSERT_TRUE(LoadHeart());
    ClickCell(9, 0);  // an empty cell opened with the fill tool: an error
    ASSERT_EQ(Scene().counters.errors, 1);
    ASSERT_TRUE(LoadHeart());
    EXPECT_EQ(Scene().counters.errors, 0);
    EXPECT_EQ(Scene().ambient.errorPanel.HeldMarks(), 0u);
    EXPECT_EQ(Cell(9, 0).state, EL_CLOSED);
}

// The finish window's "next" loads a level over a shown one: its pictures
// would stay unbound (drawn white) if the scene still counted as loaded.
TEST_F(LoadTest, LoadingOverAShownLevelLetsItsPicturesBeBoundAgain) {
    ASSERT_TRUE(LoadHeart());
    Scene().LoadResources();
    ASSERT_TRUE(Scene().resourcesLoaded);
    ASSERT_TRUE(LoadHeart());
    EXPECT_FALSE(Scene().resourcesLoaded);
}

// Levels played one after another hold only the last one's documents and
// pictures: what a level released is freed when the next one loads.
TEST_F(LoadTest, LoadingOverAShownLevelFreesWhatTheLastOneReleased) {
    TAV::tcREPOSITORY->collect();
    ASSERT_TRUE(LoadHeart());
    const int releasedByOneLoad = TAV::tcREPOSITORY->releasableCount();
    for (int level = 0; level < 3; ++level) {
        Scene().LoadResources();
        ASSERT_TRUE(LoadHeart());
    }
    EXPECT_EQ(TAV::tcREPOSITORY->releasableCount(), releasedByOneLoad);
}

struct LoadFailure {
    const char* name;
    std::function<void(RecordingShell&, GameplayWorld&)> arrange;
    const char* level;
    // How the reported error begins: the module, then what went wrong.
    const char* message;
};

class LoadFailureTest : public GameplayWorld, public ::testing::WithParamInterface<LoadFailure> {
public:
    // Lets the cases write their broken files.
    using GameplayWorld::loadRepository;
    using GameplayWorld::writeResource;
    GameplayFiles& Files() { return files; }
};

TEST_P(LoadFailureTest, LeavesTheSceneWithoutALevel) {
    GetParam().arrange(shell, *this);
    EXPECT_FALSE(Scene().Load(GetParam().level));
    EXPECT_EQ(TAV::lastError.find(GetParam().message), 0u) << TAV::lastError;
    EXPECT_FALSE(Scene().active);
    EXPECT_TRUE(Scene().levelPath.empty());
    EXPECT_EQ(Scene().player, nullptr);
    // Drawing and input on a scene without a level do nothing.
    EXPECT_EQ(Scene().Update(), -1);
    EXPECT_EQ(Scene().OnKeyDown(1), 0);
}

void writeBroken(GameplayWorld& world, const char* file, const char* text) {
    auto& test = static_cast<LoadFailureTest&>(world);
    test.writeResource(std::string("data/share/broken/") + file, text);
    test.loadRepository("data/share/broken");
}

const LoadFailure kLoadFailures[] = {
    {"NoProfile", [](RecordingShell& shell, GameplayWorld&) { shell.hasPlayer = false; }, kHeartLevel,
     "Gameplay: no profile is chosen"},
    {"NoPackProgress", [](RecordingShell& shell, GameplayWorld&) { shell.packId = 7; }, kHeartLevel,
     "Gameplay: the profile has no progress for pack 7"},
    {"NoLevelProgress", [](RecordingShell& shell, GameplayWorld&) { shell.levelId = 9; }, kHeartLevel,
     "Gameplay: the profile has no progress for pack 0, level 9"},
    {"NoLevelFile", [](RecordingShell&, GameplayWorld&) {}, "data/share/levels missing.xml",
     "Gameplay: the level \"data/share/levels missing.xml\" cannot be read"},
    {"LevelWithoutSettings",
     [](RecordingShell&, GameplayWorld& world) {
         writeBroken(world, "level.xml", "<level><gElements><e type='100'/></gElements></level>");
     },
     "data/share/broken level.xml", "Level: the file \"data/share/broken level.xml\""},
    {"AmbientWithoutRewardCounter",
     [](RecordingShell&, GameplayWorld& world) {
         writeBroken(world, "ambient.xml",
                     "<ambient><left_ear/><up_ear/>"
                     "<highlight vertical='v.png' horisontal='h.png' font='clue' font_color='ff000000' shift='0 0'/>"
                     "<error_panel pos='0 0' grid='3 2' interval='0 0' ping='0.5'><sprite/><sprite_lock/>"
                     "</error_panel></ambient>");
         static_cast<LoadFailureTest&>(world).Files().controls.ambient = "data/share/broken ambient.xml";
     },
     kHeartLevel, "Ambient: \"sunime\""},
    {"NumbersWithoutColumnLook",
     [](RecordingShell&, GameplayWorld& world) {
         writeBroken(world, "numbers.xml",
                     "<numbers><numbersLeft font='clue' font_color='ff000000' font_cross='ffffffff' interval='20' "
                     "shift_first='0 0'/></numbers>");
         static_cast<LoadFailureTest&>(world).Files().numbers = "data/share/broken numbers.xml";
     },
     kHeartLevel, "Level: the file \"data/share/levels heart.xml\" cannot be shown: the clue numbers' look"},
};

INSTANTIATE_TEST_SUITE_P(Gameplay, LoadFailureTest, ::testing::ValuesIn(kLoadFailures),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(LoadTest, AMissingControlFileIsReportedByTheControlItNames) {
    constexpr const char* kAbsent = "data/share/main/GameProcess absent.xml";
    const struct {
        const char* GameplayControlFiles::*file;
        const char* message;
    } cases[] = {
        {&GameplayControlFiles::hintButton, "Gameplay: the hint button's file \""},
        {&GameplayControlFiles::pause, "Gameplay: the pause button's file \""},
        {&GameplayControlFiles::storeButton, "Gameplay: the store button's file \""},
        {&GameplayControlFiles::resetSelection, "Gameplay: the reset tray's file \""},
    };
    for (const auto& c : cases) {
        GG_GAMEPLAY_CONTROLS controls;
        GameplayControlFiles missing;
        missing.*c.file = kAbsent;
        TAV::lastError.clear();
        EXPECT_FALSE(controls.Load(Scene(), missing, shell.StoreButtonSwitch())) << c.message;
        EXPECT_EQ(TAV::lastError.find(c.message), 0u) << TAV::lastError;
        EXPECT_NE(TAV::lastError.find(kAbsent), std::string::npos) << TAV::lastError;
    }
}

TEST_F(LoadTest, MissingSettingsKeepTheDefaultRewardsAndHints) {
    files.settings = "data/share/main/GameProcess absent.xml";
    ASSERT_TRUE(LoadHeart());
    EXPECT_EQ(Scene().counters.sunimeOne, 0);
    EXPECT_EQ(Scene().counters.maxHints, kDefaultMaxHints);
}

TEST_F(LoadTest, RestartWhilePausedGivesAnActiveUnpausedFreshBoard) {
    ASSERT_TRUE(LoadHeart());
    ClickCell(0, 1);
    Scene().Pause();
    Scene().Restart();
    EXPECT_TRUE(Scene().active);
    EXPECT_EQ(Scene().paused, 0);
    EXPECT_EQ(Cell(0, 1).state, EL_CLOSED);
    EXPECT_EQ(Scene().levelPath, kHeartLevel);
}

}  // namespace
}  // namespace game::testing
