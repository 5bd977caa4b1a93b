// gGame's profiles: creating refuses taken and empty names, deleting the
// current profile leaves none, and the pack star text follows the profile.
#include <gtest/gtest.h>

#include "engine/player/g_player_list.h"
#include "game/shell/app/g_game.h"
#include "game/shell/app/game_objects.h"

namespace game::testing {
namespace {

class GameProfilesTest : public ::testing::Test {
protected:
    // Each test gets freshly created game objects, destroyed afterwards, so profiles do not carry
    // over between tests.
    void SetUp() override { createGameObjects(); }
    void TearDown() override { destroyGameObjects(); }

    // One level per given star count, in order.
    static PackProgress packWithStars(uint32_t id, std::initializer_list<int> stars) {
        PackProgress pack;
        pack.id = id;
        for (int star : stars) {
            LevelProgress level;
            level.stars = star;
            pack.levels.push_back(level);
        }
        return pack;
    }
};

TEST_F(GameProfilesTest, CreatingRefusesTakenAndEmptyNames) {
    GG_PLAYER* ada = gGAME->profiles().create(u"Ada");
    ASSERT_NE(ada, nullptr);
    EXPECT_EQ(ada->nameWide(), u"Ada");
    EXPECT_TRUE(gGAME->profiles().exists(u"Ada"));
    // A name already taken and an empty name both give null, and only the first profile is kept.
    EXPECT_EQ(gGAME->profiles().create(u"Ada"), nullptr);
    EXPECT_EQ(gGAME->profiles().create(u""), nullptr);
    EXPECT_EQ(gameObjects->players->profiles().size(), 1u);
}

TEST_F(GameProfilesTest, DeletingTheCurrentProfileLeavesNoCurrentProfile) {
    GG_PLAYER* ada = gGAME->profiles().create(u"Ada");
    GG_PLAYER* bob = gGAME->profiles().create(u"Bob");
    gGAME->selectPlayer(ada);
    ASSERT_EQ(gGAME->profiles().current(), ada);

    // Deleting an unknown name fails and leaves the current profile alone.
    EXPECT_FALSE(gGAME->deletePlayer(u"Nobody"));
    EXPECT_EQ(gGAME->profiles().current(), ada);
    EXPECT_TRUE(gGAME->deletePlayer(u"Ada"));
    // Deleting the current profile leaves no profile selected.
    EXPECT_EQ(gGAME->profiles().current(), nullptr);
    EXPECT_FALSE(gGAME->profiles().exists(u"Ada"));

    gGAME->selectPlayer(bob);
    // A second delete of the same name fails and does not touch the newly selected profile.
    EXPECT_FALSE(gGAME->deletePlayer(u"Ada")) << "already deleted";
    EXPECT_EQ(gGAME->profiles().current(), bob);
}

TEST_F(GameProfilesTest, PackStarsTextIsEarnedOverThreePerLevel) {
    EXPECT_EQ(gGAME->profiles().packStarsText(1), u"") << "no profile";
    GG_PLAYER* ada = gGAME->profiles().create(u"Ada");
    ada->packs.push_back(packWithStars(1, {3, 2, 0, 1}));
    gGAME->selectPlayer(ada);
    // Three stars per level over four levels gives 12, and 3 + 2 + 0 + 1 = 6 are earned.
    EXPECT_EQ(gGAME->profiles().packStarsText(1), u"6/12");
    EXPECT_EQ(gGAME->profiles().packStarsText(2), u"") << "no such pack";
    // Without pack descriptions, no needed-stars text can be made.
    EXPECT_EQ(gGAME->packStarsNeededText(1), u"") << "no pack descriptions read";
}

}  // namespace
}  // namespace game::testing
