// ProfileMeasures: the values of a profile that trophies are judged by,
// measured once into plain data so the trophy rules never read a profile.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

class GG_PLAYER;

struct ProfileMeasures {
    // Index n - 1 holds the completion of the pack with id n - 1, one entry
    // per pack description; 0 for a pack the profile has no entry for.
    std::vector<float> packCompletion;
    uint32_t withoutHintMax = 0;
    uint32_t withoutErrorMax = 0;
    uint32_t hintUse = 0;
    float minLevelTime = 0.0f;
    int32_t health = 0;
    int32_t threeStarLevels = 0;
    uint32_t maxScore = 0;
};

ProfileMeasures measureProfile(GG_PLAYER& profile, int packCount);

}  // namespace game
