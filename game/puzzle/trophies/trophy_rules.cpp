// The measured value of each trophy and the all-trophies test.
#include "game/puzzle/trophies/trophy_rules.h"

#include <array>
#include <limits>

namespace game {

namespace {

using TAV::gCondition;

// Besides the pack trophies, these must be won for the all-trophies trophy.
constexpr std::array kPlayTrophies{"pc_tr_without_hint", "tr_without_error", "pc_tr_hint_use",
                                   "tr_stars_1",         "tr_stars_2",       "tr_stars_3"};

// Pack numbers start at 1: pack number n is named by the prefix followed by n.
std::string packTrophyName(size_t packNumber) {
    return kPackTrophyPrefix + std::to_string(packNumber);
}

// A name missing from the list counts as not won.
bool isAchieved(TAV::gTrophyList& trophies, const std::string& name) {
    const TAV::gTrophy* trophy = trophies.find(name);
    return trophy != nullptr && trophy->achieved;
}

// The unsigned counter is converted to int32 before it becomes an int measurement.
void addInt(std::vector<TrophyMeasurement>& list, const char* trophy, const char* measured, uint32_t value) {
    // The profile keeps these counters unsigned; the trophies judge them as int.
    list.emplace_back(trophy, gCondition::measuredInt(measured, static_cast<int32_t>(value)));
}

}  // namespace

// A minimum time of 0 or less means no time was recorded. It is measured as infinity rather than
// as a time of 0.
float measuredLevelTime(float minLevelTime) {
    return minLevelTime > 0.0f ? minLevelTime : std::numeric_limits<float>::infinity();
}

// Completion index i is measured under the name of pack i + 1. Both without-error trophies read
// withoutErrorMax, the three star trophies share threeStarLevels, and the three coin trophies
// share maxScore.
std::vector<TrophyMeasurement> trophyMeasurements(const ProfileMeasures& measures) {
    std::vector<TrophyMeasurement> list;
    for (size_t index = 0; index < measures.packCompletion.size(); ++index) {
        list.emplace_back(packTrophyName(index + 1),
                          gCondition::measuredFloat(kMeasuredPackCompletion, measures.packCompletion[index]));
    }
    addInt(list, "pc_tr_without_hint", kMeasuredWithoutHintMax, measures.withoutHintMax);
    addInt(list, "tr_without_error", kMeasuredWithoutErrorMax, measures.withoutErrorMax);
    addInt(list, "m_tr_without_error", kMeasuredWithoutErrorMax, measures.withoutErrorMax);
    addInt(list, "pc_tr_hint_use", kMeasuredHintUse, measures.hintUse);
    list.emplace_back(kTimeTrophy,
                      gCondition::measuredFloat(kMeasuredMinLevelTime, measuredLevelTime(measures.minLevelTime)));
    list.emplace_back(kLivesTrophy, gCondition::measuredInt(kMeasuredHealth, measures.health));
    for (const char* stars : {"tr_stars_1", "tr_stars_2", "tr_stars_3"}) {
        list.emplace_back(stars, gCondition::measuredInt(kMeasuredThreeStarLevels, measures.threeStarLevels));
    }
    for (const char* coins : {"tr_bronze_coin", "tr_silver_coin", "tr_gold_coin"}) {
        addInt(list, coins, kMeasuredMaxScore, measures.maxScore);
    }
    return list;
}

// Packs 1..packCount come first, then the six play trophies; the first one not won returns false.
// With packCount 0, only the play trophies count.
bool allTrophiesWon(TAV::gTrophyList& trophies, int packCount) {
    for (int packNumber = 1; packNumber <= packCount; ++packNumber) {
        if (!isAchieved(trophies, packTrophyName(static_cast<size_t>(packNumber)))) {
            return false;
        }
    }
    for (const char* name : kPlayTrophies) {
        if (!isAchieved(trophies, name)) {
            return false;
        }
    }
    return true;
}

// Whether the set is won goes to evaluate as a bool measurement, and evaluate's own result is
// returned.
bool evaluateAllTrophies(TAV::gTrophyList& trophies, int packCount) {
    const bool won = allTrophiesWon(trophies, packCount);
    return trophies.evaluate(kAllTrophiesTrophy, gCondition::measuredBool(kMeasuredAllTrophies, won));
}

// Flags are cleared first, so only these measurements can set them. The all-trophies trophy comes
// last because it reads the others' flags. Its pack count is the number of packs measured.
void reevaluateTrophies(TAV::gTrophyList& trophies, const ProfileMeasures& measures) {
    trophies.resetAchieved();
    for (const TrophyMeasurement& measurement : trophyMeasurements(measures)) {
        trophies.evaluate(measurement.first, measurement.second);
    }
    evaluateAllTrophies(trophies, static_cast<int>(measures.packCompletion.size()));
}

}  // namespace game
