// The level finish: stars by errors, the capped counters and where "next" goes.
#include <gtest/gtest.h>

#include <vector>

#include "game/shell/screens/finish_pause/finish_rules.h"

namespace game::testing {
namespace {

TEST(EarnedStars, ThreeWithoutErrorsTwoWithOneOneOtherwise) {
    // Errors map to stars: 0 gives 3, 1 gives 2, 2 or more give 1. -1 also gives 3, as if there
    // were no errors.
    const std::vector<std::pair<int, int>> cases{{0, 3}, {1, 2}, {2, 1}, {7, 1}, {-1, 3}};
    for (const auto& [errors, stars] : cases) {
        EXPECT_EQ(earnedStars(errors), stars) << errors << " errors";
    }
}

TEST(FinishNumberText, KeepsOnlyWhatFitsTheLabel) {
    struct Case {
        int value;
        size_t capacity;
        std::u16string text;
    };
    // The leading digits that fit are kept, not clamped: 123456 gives "1234" for coins, and 12
    // gives "1" for hints. A capacity of 0 gives empty text.
    const std::vector<Case> cases{{12, kFinishHintsCapacity, u"1"},           {3, kFinishErrorsCapacity, u"3"},
                                  {123456, kFinishCoinsCapacity, u"1234"},    {250, kFinishCoinsCapacity, u"250"},
                                  {1234567, kFinishScoreCapacity, u"123456"}, {5, 0, u""}};
    for (const Case& c : cases) {
        EXPECT_EQ(finishNumberText(c.value, c.capacity), c.text) << c.value << " in " << c.capacity;
    }
}

// Levels are unlocked and in the given id order; the ids need not run consecutively.
PackProgress packWithIds(const std::vector<int32_t>& ids) {
    PackProgress pack;
    for (int32_t id : ids) {
        LevelProgress level;
        level.id = id;
        level.lock = 0;
        pack.levels.push_back(level);
    }
    return pack;
}

TEST(FinishNextStep, GoesToTheFollowingLevelOrBackToThePacksAfterTheLast) {
    const PackProgress pack = packWithIds({0, 1, 2});
    // Finishing id 1 leads to id 2. Finishing id 2, the last, leads back to the packs.
    const FinishNextStep middle = finishNextStep(&pack, 1);
    EXPECT_EQ(middle.where, FinishNext::Level);
    EXPECT_EQ(middle.levelId, 2);
    EXPECT_EQ(finishNextStep(&pack, 2).where, FinishNext::Packs);
}

TEST(FinishNextStep, ReturnsToTheLevelListWhenTheFollowingIdIsMissing) {
    // Next is looked up by id, not by position. Finishing 0 seeks id 1, which this pack lacks, so
    // "next" goes to the level list. Id 42, a null pack and an empty pack end the same way.
    const PackProgress gapped = packWithIds({0, 5, 9});
    EXPECT_EQ(finishNextStep(&gapped, 0).where, FinishNext::Levels);
    EXPECT_EQ(finishNextStep(&gapped, 42).where, FinishNext::Levels);
    EXPECT_EQ(finishNextStep(nullptr, 0).where, FinishNext::Levels);
    const PackProgress empty;
    EXPECT_EQ(finishNextStep(&empty, 0).where, FinishNext::Levels);
}

TEST(FinishNextStep, ReturnsToTheLevelListWhenTheFollowingLevelIsLocked) {
    PackProgress pack = packWithIds({0, 1, 2});
    // Id 1 exists but is locked, so finishing 0 cannot go on to it.
    pack.levels[1].lock = 1;
    EXPECT_EQ(finishNextStep(&pack, 0).where, FinishNext::Levels) << "an own puzzle that cannot be played";
}

}  // namespace
}  // namespace game::testing
