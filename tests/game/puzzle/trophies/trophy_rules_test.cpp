// The game's trophy rules: measuring a profile, the silent re-evaluation per
// profile, the all-trophies test, winning during play and the announcement
// queue.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/player/g_trophy_list.h"
#include "game/puzzle/records/gg_player.h"
#include "game/puzzle/trophies/profile_measures.h"
#include "game/puzzle/trophies/trophy_award.h"
#include "game/puzzle/trophies/trophy_reevaluation.h"
#include "game/puzzle/trophies/trophy_rules.h"
#include "tests/engine/player/store/temporary_resources.h"

namespace TAV::testing {
namespace {

using game::GG_PLAYER;

// Builds one trophy element with a single condition, and the bonus defaults to 10. For example,
// trophy("m_tr_lifes", "health", "int", "7", ">=") gives a bonus of "10" and a condition of
// health, int, 7, ">=".
std::string trophy(const char* name, const char* measured, const char* type, const char* value, const char* op,
                   int bonus = 10) {
    return std::string("<trophy name=\"") + name + "\" bonus=\"" + std::to_string(bonus) + "\"><condition name=\"" +
           measured + "\" value_type=\"" + type + "\" value=\"" + value + "\" operator=\"" + op + "\"/></trophy>";
}

// With false, the file lacks tr_stars_3. This lets a test show that allTrophiesWon fails when a
// trophy it needs is absent. The all-trophies trophy pays 500.
std::string trophiesFile(bool withStarsThree) {
    std::string xml = "<root><trophies>";
    xml += trophy("tr_pack_1", "PackCompletion", "float", "1", ">=");
    xml += trophy("tr_pack_2", "PackCompletion", "float", "1", ">=");
    xml += trophy("pc_tr_without_hint", "withoutHintMax", "int", "5", ">=");
    xml += trophy("tr_without_error", "withoutErrorMax", "int", "5", ">=");
    xml += trophy("m_tr_without_error", "withoutErrorMax", "int", "20", ">=");
    xml += trophy("pc_tr_hint_use", "hintUse", "int", "10", ">=");
    xml += trophy("m_tr_time", "minLevelTime", "float", "60", "<");
    xml += trophy("m_tr_lifes", "health", "int", "7", ">=");
    xml += trophy("tr_stars_1", "ThreeStarLevels", "int", "1", ">=");
    xml += trophy("tr_stars_2", "ThreeStarLevels", "int", "2", ">=");
    if (withStarsThree) {
        xml += trophy("tr_stars_3", "ThreeStarLevels", "int", "3", ">=");
    }
    xml += trophy("tr_gold_coin", "maxScore", "int", "1000", ">=");
    xml += trophy("tr_all_trophy", "allTrophies", "bool", "true", "==", 500);
    return xml + "</trophies></root>";
}

// Level ids count from 0 in the order given, and each level gets its star count.
game::PackProgress pack(uint32_t id, std::initializer_list<int32_t> stars) {
    game::PackProgress progress;
    progress.id = id;
    int32_t levelId = 0;
    for (int32_t star : stars) {
        game::LevelProgress level;
        level.id = levelId++;
        level.stars = star;
        progress.levels.push_back(level);
    }
    return progress;
}

// Pack 1 finished with three stars everywhere, pack 2 half done.
GG_PLAYER seasonedProfile() {
    // Measured over two packs, this gives completions 1.0 and 0.5 and four three-star levels:
    // three from pack 0 and one from pack 1.
    GG_PLAYER profile;
    profile.packs = {pack(0, {3, 3, 3}), pack(1, {3, 0})};
    profile.statistics.withoutHintMax = 6;
    profile.statistics.withoutErrorMax = 5;
    profile.statistics.hintUse = 12;
    profile.statistics.minLevelTime = 45.0f;
    profile.statistics.maxScore = 900;
    profile.setCount("health", 5);
    return profile;
}

// The count matches the two packs of seasonedProfile and the two pack trophies of the test file.
constexpr int kPackCount = 2;

class TrophyRulesTest : public TemporaryResources {
protected:
    void SetUp() override {
        TemporaryResources::SetUp();
        writeResource("data/trophies.xml", trophiesFile(true));
        writeResource("data/trophies_without_stars_3.xml", trophiesFile(false));
        // Both files are written before the repository loads. Resources are then named by
        // repository and file joined with a space.
        loadRepository("data");
        ASSERT_EQ(trophies.read("data trophies.xml"), 1);
    }

    std::map<std::string, bool> achievedFlags() const {
        std::map<std::string, bool> flags;
        for (const auto& entry : trophies.trophies()) {
            flags[entry->name] = entry->achieved;
        }
        return flags;
    }

    gTrophyList trophies;
};

TEST_F(TrophyRulesTest, MeasuresEveryPackDescriptionEvenWithoutProgress) {
    GG_PLAYER profile = seasonedProfile();
    // Three packs are measured for a profile with two, so the third gets completion 0 instead of
    // being left out. Pack 1's 0.5 comes from one of its two levels having stars.
    const game::ProfileMeasures measures = game::measureProfile(profile, 3);
    ASSERT_EQ(measures.packCompletion.size(), 3u);
    EXPECT_FLOAT_EQ(measures.packCompletion[0], 1.0f);
    EXPECT_FLOAT_EQ(measures.packCompletion[1], 0.5f);
    EXPECT_FLOAT_EQ(measures.packCompletion[2], 0.0f);
    EXPECT_EQ(measures.threeStarLevels, 4);
    EXPECT_EQ(measures.health, 5);
}

TEST_F(TrophyRulesTest, ReevaluationJudgesEveryTrophyFromTheProfile) {
    GG_PLAYER profile = seasonedProfile();
    // The expectations are traced against the thresholds. withoutHintMax 6 >= 5 wins.
    // withoutErrorMax 5 wins ">= 5" but not ">= 20". hintUse 12 >= 10 wins. Time 45 < 60 wins.
    // Health 5 < 7 loses. Four three-star levels win all three star trophies. maxScore 900 < 1000
    // loses. Pack 1 at 0.5 loses, so the all-trophies trophy is not won.
    game::reevaluateTrophies(trophies, game::measureProfile(profile, kPackCount));
    const std::map<std::string, bool> expected{
        {"tr_pack_1", true},        {"tr_pack_2", false},          {"pc_tr_without_hint", true},
        {"tr_without_error", true}, {"m_tr_without_error", false}, {"pc_tr_hint_use", true},
        {"m_tr_time", true},        {"m_tr_lifes", false},         {"tr_stars_1", true},
        {"tr_stars_2", true},       {"tr_stars_3", true},          {"tr_gold_coin", false},
        {"tr_all_trophy", false}};
    EXPECT_EQ(achievedFlags(), expected);
}

TEST_F(TrophyRulesTest, AllTrophiesNeedsEveryPackAndPlayTrophy) {
    GG_PLAYER profile = seasonedProfile();
    // With stars in both levels pack 1 completes, so tr_pack_2 is won. Three-star levels drop to
    // 3, which still meets tr_stars_3. The all-trophies trophy is then won although tr_gold_coin,
    // m_tr_lifes and m_tr_without_error stay unwon.
    profile.packs[1] = pack(1, {1, 2});
    game::reevaluateTrophies(trophies, game::measureProfile(profile, kPackCount));
    EXPECT_TRUE(trophies.find("tr_all_trophy")->achieved) << "coins, lives and time are not needed";

    gTrophyList withoutStarsThree;
    ASSERT_EQ(withoutStarsThree.read("data trophies_without_stars_3.xml"), 1);
    game::reevaluateTrophies(withoutStarsThree, game::measureProfile(profile, kPackCount));
    // Every remaining trophy is won here, yet the test fails because tr_stars_3 does not exist in
    // this list.
    EXPECT_FALSE(game::allTrophiesWon(withoutStarsThree, kPackCount)) << "a missing trophy fails the test";
    EXPECT_FALSE(withoutStarsThree.find("tr_all_trophy")->achieved);
}

TEST_F(TrophyRulesTest, SelectingTheSameProfileAgainKeepsWinsOfPlay) {
    GG_PLAYER first = seasonedProfile();
    GG_PLAYER second;
    game::TrophyReevaluation reevaluation;

    // forProfile returns true when it re-evaluated. The call with the same profile returns false
    // and leaves flags alone, so a trophy won during play survives it.
    EXPECT_TRUE(reevaluation.forProfile(&first, trophies, kPackCount));
    trophies.find("tr_gold_coin")->achieved = true;  // won during play
    EXPECT_FALSE(reevaluation.forProfile(&first, trophies, kPackCount));
    EXPECT_TRUE(trophies.find("tr_gold_coin")->achieved);

    // Another profile resets the flags from its own measures. A new profile has no wins, so both
    // the play win and the pack win are gone.
    EXPECT_TRUE(reevaluation.forProfile(&second, trophies, kPackCount));
    EXPECT_FALSE(trophies.find("tr_gold_coin")->achieved);
    EXPECT_FALSE(trophies.find("tr_pack_1")->achieved);

    EXPECT_TRUE(reevaluation.forProfile(&first, trophies, kPackCount));
    EXPECT_TRUE(trophies.find("tr_pack_1")->achieved);
    // A null profile also counts as a change, and it leaves every trophy unwon.
    EXPECT_TRUE(reevaluation.forProfile(nullptr, trophies, kPackCount));
    EXPECT_FALSE(trophies.find("tr_pack_1")->achieved);
}

TEST_F(TrophyRulesTest, WinningPaysTheBonusAndQueuesInOrder) {
    game::PlayerStatistics statistics;
    statistics.score = 30;
    statistics.maxScore = 35;
    game::TrophyAnnouncementQueue queue;

    // No delay is set, so the queue hands the trophies out in the order they were pushed. Each win
    // pays its bonus of 10, taking the score from 30 to 50. maxScore is raised to the new score
    // because 50 exceeds 35.
    game::showTrophy(*trophies.find("m_tr_lifes"), statistics, queue, trophies, kPackCount);
    game::showTrophy(*trophies.find("tr_gold_coin"), statistics, queue, trophies, kPackCount);
    EXPECT_EQ(statistics.score, 50u);
    EXPECT_EQ(statistics.maxScore, 50u);
    EXPECT_EQ(queue.nextToAnnounce(0.0f, false)->name, "m_tr_lifes");
    EXPECT_EQ(queue.nextToAnnounce(0.0f, false)->name, "tr_gold_coin");
    EXPECT_EQ(queue.nextToAnnounce(0.0f, false), nullptr);
}

TEST_F(TrophyRulesTest, TheLastMissingWinBringsTheAllTrophiesTrophy) {
    GG_PLAYER profile = seasonedProfile();
    game::reevaluateTrophies(trophies, game::measureProfile(profile, kPackCount));
    game::TrophyAnnouncementQueue queue;
    game::PlayerStatistics& statistics = profile.statistics;
    statistics.score = 0;

    gTrophy& lastPack = *trophies.find("tr_pack_2");
    // evaluate must report the win before showTrophy, which then finds every needed trophy won and
    // adds the all-trophies trophy. The score becomes 0 + 10 + 500 = 510. That stays below the 900
    // maximum, and the second trophy is queued after the first.
    ASSERT_TRUE(lastPack.evaluate(gCondition::measuredFloat("PackCompletion", 1.0f)));
    game::showTrophy(lastPack, statistics, queue, trophies, kPackCount);

    EXPECT_TRUE(trophies.find("tr_all_trophy")->achieved);
    EXPECT_EQ(statistics.score, 510u);
    EXPECT_EQ(statistics.maxScore, 900u) << "an earlier, higher maximum stays";
    EXPECT_EQ(queue.nextToAnnounce(0.0f, false)->name, "tr_pack_2");
    EXPECT_EQ(queue.nextToAnnounce(0.0f, false)->name, "tr_all_trophy");
}

TEST(TrophyBonusTest, KeepsTheBalanceWithinItsRange) {
    game::PlayerStatistics statistics;
    statistics.score = 5;
    // A negative bonus larger than the score clamps at 0 instead of wrapping. Near the top,
    // 4294967290 + 100 saturates at 4294967295, and maxScore follows.
    game::payTrophyBonus(statistics, -20);
    EXPECT_EQ(statistics.score, 0u);
    statistics.score = 4294967290u;
    game::payTrophyBonus(statistics, 100);
    EXPECT_EQ(statistics.score, 4294967295u);
    EXPECT_EQ(statistics.maxScore, 4294967295u);
}

TEST(TrophyAnnouncementQueueTest, WaitsForTheDelayAndTheOpenWindow) {
    gTrophy first;
    gTrophy second;
    game::TrophyAnnouncementQueue queue;
    queue.push(&first);
    queue.push(&second);
    queue.setDelay(0.5f);

    // The two 0.25 steps reach the 0.5 delay, but the frame that reaches it still returns null.
    // While the second argument is true nothing is handed out, and after that the entries come one
    // per call in push order.
    EXPECT_EQ(queue.nextToAnnounce(0.25f, false), nullptr);
    EXPECT_EQ(queue.nextToAnnounce(0.25f, false), nullptr) << "the frame that ends the delay still waits";
    EXPECT_EQ(queue.nextToAnnounce(0.25f, true), nullptr) << "one announcement at a time";
    EXPECT_EQ(queue.nextToAnnounce(0.25f, false), &first);
    EXPECT_EQ(queue.nextToAnnounce(0.25f, false), &second);
    EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace TAV::testing
