// Measuring a profile's statistics and progress for the trophy rules.
#include "game/puzzle/trophies/profile_measures.h"

#include "game/puzzle/records/gg_player.h"

namespace game {

// Entry i holds the completion of pack id i, or 0 when findPack finds none. Health is the count of
// kMaximumHeartsItem the profile holds. The other values are copied straight from the profile's
// statistics.
ProfileMeasures measureProfile(GG_PLAYER& profile, int packCount) {
    ProfileMeasures measures;
    for (int packId = 0; packId < packCount; ++packId) {
        const PackProgress* pack = profile.findPack(static_cast<uint32_t>(packId));
        measures.packCompletion.push_back(pack != nullptr ? static_cast<float>(pack->PackCompletion()) : 0.0f);
    }
    const PlayerStatistics& statistics = profile.statistics;
    measures.withoutHintMax = statistics.withoutHintMax;
    measures.withoutErrorMax = statistics.withoutErrorMax;
    measures.hintUse = statistics.hintUse;
    measures.minLevelTime = statistics.minLevelTime;
    measures.health = profile.count(kMaximumHeartsItem);
    measures.threeStarLevels = profile.ThreeStarLevels();
    measures.maxScore = statistics.maxScore;
    return measures;
}

}  // namespace game
