// The results of a won level: stars, best time, the next level, and the
// following packs under the edition's rules.
#include <gtest/gtest.h>

#include <map>

#include "game/puzzle/records/level_win.h"

namespace TAV::testing {
namespace {

using game::GG_PLAYER;
using game::LevelWin;
using game::WinRules;

// Checks recordLevelWin on a player with three small packs, addressing each level by pack id and
// level number, along with the player's star totals. packOf numbers each pack's levels from 1 and
// locks every level except the first, whose lock is given; threePacks locks only the second pack's
// first level. starRules turns the star rules on with a threshold lookup that returns nothing for
// unlisted packs, and can mark the edition as free.
game::PackProgress packOf(uint32_t id, int levels, uint8_t firstLock) {
    game::PackProgress pack;
    pack.id = id;
    for (int i = 0; i < levels; ++i) {
        pack.levels.push_back({i, static_cast<uint8_t>(i == 0 ? firstLock : 1), i + 1, 0, 0.0f, ""});
    }
    return pack;
}

GG_PLAYER threePacks() {
    GG_PLAYER player;
    player.packs = {packOf(1, 3, 0), packOf(2, 2, 1), packOf(3, 2, 0)};
    return player;
}

WinRules starRules(std::map<uint32_t, int> thresholds, bool free = false) {
    return {true, free, [thresholds](uint32_t id) -> std::optional<int> {
                const auto found = thresholds.find(id);
                return found == thresholds.end() ? std::nullopt : std::optional<int>(found->second);
            }};
}

TEST(LevelWin, StarsAndBestTimeOnlyImprove) {
    struct Case {
        int errors;
        float seconds;
        int starsAfter;
        float bestAfter;
    };
    // One level won four times in a row.
    const Case wins[] = {{0, 50.0f, 3, 50.0f}, {1, 40.0f, 3, 40.0f}, {5, 60.0f, 3, 40.0f}, {2, 10.0f, 3, 10.0f}};
    GG_PLAYER player = threePacks();
    // Zero errors earn 3 stars on the first win. Later wins with more errors or slower times leave
    // the stars and the best time unchanged.
    for (const Case& win : wins) {
        ASSERT_EQ(game::recordLevelWin(player, {1, 1, win.errors, win.seconds}, {}), game::kWinRecorded);
        EXPECT_EQ(player.packs[0].levels[0].stars, win.starsAfter);
        EXPECT_EQ(player.packs[0].levels[0].bestTime, win.bestAfter);
    }
    EXPECT_EQ((std::vector<int>{game::starsForErrors(0), game::starsForErrors(1), game::starsForErrors(2)}),
              (std::vector<int>{3, 2, 1}));
}

TEST(LevelWin, OpensTheNextLevelOfThePack) {
    GG_PLAYER player = threePacks();
    game::recordLevelWin(player, {1, 1, 1, 5.0f}, {});
    EXPECT_EQ(player.packs[0].levels[1].lock, 0);
    EXPECT_EQ(player.packs[0].levels[2].lock, 1);
    EXPECT_EQ(player.packs[1].levels[0].lock, 1);
}

TEST(LevelWin, LastLevelWithoutStarsLogicOpensOnlyTheNextPacksFirstLevel) {
    GG_PLAYER player = threePacks();
    GG_PLAYER before = player;
    // Winning pack 1's third and last level opens only the next pack's first level and leaves pack
    // 3 untouched.
    game::recordLevelWin(player, {1, 3, 0, 5.0f}, {});
    EXPECT_EQ(player.packs[1].levels[0].lock, 0);
    EXPECT_EQ(player.packs[1].levels[1].lock, 1);
    EXPECT_EQ(player.packs[2], before.packs[2]);
}

TEST(LevelWin, StarsLogicReevaluatesEveryFollowingPack) {
    GG_PLAYER player = threePacks();
    // 3 stars reach pack 2's threshold but not pack 3's, which closes again.
    game::recordLevelWin(player, {1, 1, 0, 5.0f}, starRules({{2, 3}, {3, 4}}));
    EXPECT_EQ(player.packs[1].levels[0].lock, 0);
    EXPECT_EQ(player.packs[2].levels[0].lock, 1);
    EXPECT_EQ(player.packs[1].lock, 0);
}

TEST(LevelWin, FreeEditionOpensThePacksThatTheStarsReach) {
    GG_PLAYER player = threePacks();
    // Both packs start locked at the pack level, and 3 stars reach only pack 2's threshold of 3.
    player.packs[1].lock = 1;
    player.packs[2].lock = 1;
    game::recordLevelWin(player, {1, 1, 0, 5.0f}, starRules({{2, 3}, {3, 4}}, true));
    EXPECT_EQ(player.packs[1].lock, 0);
    EXPECT_EQ(player.packs[2].lock, 1);
}

TEST(LevelWin, UnknownLevelChangesNothing) {
    GG_PLAYER player = threePacks();
    const GG_PLAYER before = player;
    // Pack 9 and level 9 do not exist; the result reports this without touching any pack.
    EXPECT_EQ(game::recordLevelWin(player, {9, 1, 0, 5.0f}, {}), game::kWinUnknownLevel);
    EXPECT_EQ(game::recordLevelWin(player, {1, 9, 0, 5.0f}, {}), game::kWinUnknownLevel);
    EXPECT_TRUE(player.packs == before.packs);
}

TEST(LevelWin, TotalsOverAllPacks) {
    GG_PLAYER player = threePacks();
    player.packs[0].levels[0].stars = 3;
    player.packs[0].levels[1].stars = 2;
    player.packs[2].levels[0].stars = 3;
    // 3 + 2 + 3 = 8 stars; pack 0's own total of 5 is read after TotalStars has run.
    EXPECT_EQ(player.TotalStars(), 8);
    EXPECT_EQ(player.packs[0].starTotal, 5);
    EXPECT_EQ(player.ThreeStarLevels(), 2);
    // Two of pack 0's three levels have stars, and an empty pack gives 0 rather than dividing by
    // zero.
    EXPECT_DOUBLE_EQ(player.packs[0].PackCompletion(), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(game::PackProgress{}.PackCompletion(), 0.0);
}

}  // namespace
}  // namespace TAV::testing
