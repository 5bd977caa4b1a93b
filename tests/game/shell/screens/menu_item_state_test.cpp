// Looks of the pack and level page items from a profile's progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/screens/pack_level/level_item_state.h"
#include "game/shell/screens/pack_level/pack_item_state.h"

namespace game::testing {
namespace {

// A pack from a pattern: one character per level, '-' locked, '0' to '3'
// unlocked with that many stars.
PackProgress packOf(const std::string& pattern) {
    PackProgress pack;
    for (size_t index = 0; index < pattern.size(); ++index) {
        LevelProgress level;
        level.index = static_cast<int32_t>(index);
        level.id = static_cast<int32_t>(index);
        level.lock = pattern[index] == '-' ? 1 : 0;
        level.stars = pattern[index] == '-' ? 0 : pattern[index] - '0';
        pack.levels.push_back(level);
    }
    return pack;
}

// Looks as text: 'L' locked, 'O' open, 'C' current.
std::string looksOf(const std::vector<LevelItemState>& states) {
    std::string text;
    for (const LevelItemState& state : states) {
        text += state.look == kLevelLookLocked ? 'L' : state.look == kLevelLookOpen ? 'O' : 'C';
    }
    return text;
}

struct LevelCase {
    const char* pattern;
    int items;
    const char* looks;
};

class LevelItemLooks : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelItemLooks, FollowTheLocksAndMarkTheLevelBeforeTheFirstLocked) {
    const PackProgress pack = packOf(GetParam().pattern);
    EXPECT_EQ(looksOf(levelItemStates(&pack, GetParam().items)), GetParam().looks);
}

INSTANTIATE_TEST_SUITE_P(Packs, LevelItemLooks,
                         ::testing::Values(LevelCase{"0---", 4, "CLLL"}, LevelCase{"32--", 4, "OCLL"},
                                           LevelCase{"3333", 4, "OOOO"},
                                           // More items than levels: the extra ones are locked.
                                           LevelCase{"33", 4, "OCLL"},
                                           // A locked first level is never made current.
                                           LevelCase{"--", 2, "LL"}, LevelCase{"", 3, "LLL"},
                                           // A gap: only the first locked level counts.
                                           LevelCase{"1-1-", 4, "CLOL"}));

TEST(LevelItemStates, CarryTheStarsOfUnlockedLevelsOnly) {
    PackProgress pack = packOf("21-");
    pack.levels[2].stars = 3;  // a locked level's stars are not shown
    const auto states = levelItemStates(&pack, 3);
    EXPECT_EQ(states[0].stars, 2);
    EXPECT_EQ(states[1].stars, 1);
    EXPECT_EQ(states[2].stars, 0);
}

TEST(LevelItemStates, WithoutProgressEveryItemIsLockedAndANegativeCountGivesNone) {
    EXPECT_EQ(looksOf(levelItemStates(nullptr, 3)), "LLL");
    EXPECT_TRUE(levelItemStates(nullptr, -1).empty());
}

struct PackCase {
    std::vector<const char*> packs;  // nullptr: no progress for that pack
    const char* looks;               // 'o' open, 'n' newest open, 'c' closed
};

class PackItemLooks : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackItemLooks, OpenWithAnUnlockedLevelAndTheNewestBeforeTheFirstClosed) {
    std::vector<PackProgress> storage;
    storage.reserve(GetParam().packs.size());
    std::vector<const PackProgress*> packs;
    for (const char* pattern : GetParam().packs) {
        storage.push_back(packOf(pattern == nullptr ? "" : pattern));
        packs.push_back(pattern == nullptr ? nullptr : &storage.back());
    }
    std::string looks;
    for (const PackItemState& state : packItemStates(packs)) {
        looks += state.newestOpen ? 'n' : state.open ? 'o' : 'c';
    }
    EXPECT_EQ(looks, GetParam().looks);
}

INSTANTIATE_TEST_SUITE_P(Profiles, PackItemLooks,
                         ::testing::Values(PackCase{{"3-", "--", "--"}, "ncc"}, PackCase{{"33", "0-", "--"}, "onc"},
                                           PackCase{{"33", "33"}, "oo"},
                                           // The first pack closed: no marker at all.
                                           PackCase{{"--", "3-"}, "co"}, PackCase{{"3-", nullptr}, "nc"},
                                           PackCase{{}, ""}));

TEST(PackItemStates, KnowWhichPacksWerePlayed) {
    const PackProgress played = packOf("0-");
    const auto states = packItemStates({&played, nullptr});
    EXPECT_TRUE(states[0].played);
    EXPECT_FALSE(states[1].played);
}

}  // namespace
}  // namespace game::testing
