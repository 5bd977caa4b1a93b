// The game's trophy rules: which trophy is judged by which measured value,
// the all-trophies test and the silent re-evaluation for a profile. The
// conditions in the trophies file name the measured values below.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/player/g_condition.h"
#include "engine/player/g_trophy_list.h"
#include "game/puzzle/trophies/profile_measures.h"

namespace game {

// Condition names of the measured values.
inline constexpr const char* kMeasuredPackCompletion = "PackCompletion";
inline constexpr const char* kMeasuredWithoutHintMax = "withoutHintMax";
inline constexpr const char* kMeasuredWithoutErrorMax = "withoutErrorMax";
inline constexpr const char* kMeasuredHintUse = "hintUse";
inline constexpr const char* kMeasuredMinLevelTime = "minLevelTime";
inline constexpr const char* kMeasuredHealth = "health";
inline constexpr const char* kMeasuredThreeStarLevels = "ThreeStarLevels";
inline constexpr const char* kMeasuredMaxScore = "maxScore";
inline constexpr const char* kMeasuredAllTrophies = "allTrophies";

inline constexpr const char* kPackTrophyPrefix = "tr_pack_";
inline constexpr const char* kAllTrophiesTrophy = "tr_all_trophy";
inline constexpr const char* kLivesTrophy = "m_tr_lifes";
inline constexpr const char* kTimeTrophy = "m_tr_time";

using TrophyMeasurement = std::pair<std::string, TAV::gCondition>;

// The shortest winning time as the time trophy judges it. A profile's 0
// means no win yet, not a time, so it is measured as no time at all (an
// endless one) and a fresh profile never wins a trophy for being quick.
float measuredLevelTime(float minLevelTime);

// Every trophy but the all-trophies one with its measured value, in the
// order they are evaluated.
std::vector<TrophyMeasurement> trophyMeasurements(const ProfileMeasures& measures);

// Every pack trophy and the six play trophies exist and are achieved.
bool allTrophiesWon(TAV::gTrophyList& trophies, int packCount);

// The all-trophies trophy judged by the test above; true when it is won now.
bool evaluateAllTrophies(TAV::gTrophyList& trophies, int packCount);

// Forgets every win and judges every trophy again for these measures, with
// no bonus and no announcement; the all-trophies one last.
void reevaluateTrophies(TAV::gTrophyList& trophies, const ProfileMeasures& measures);

}  // namespace game
