// Paying and queueing a won trophy.
#include "game/puzzle/trophies/trophy_award.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/puzzle/trophies/trophy_rules.h"

namespace game {

// The sum is taken in 64 bits and clamped, so a negative bonus stops at 0 and a large one at the
// uint32 maximum. For example, score 10 with bonus -25 pays down to 0. maxScore only ever rises.
void payTrophyBonus(PlayerStatistics& statistics, int bonus) {
    constexpr int64_t kMostCoins = std::numeric_limits<uint32_t>::max();
    const int64_t paid = std::clamp<int64_t>(int64_t{statistics.score} + bonus, 0, kMostCoins);
    statistics.score = static_cast<uint32_t>(paid);
    statistics.maxScore = std::max(statistics.maxScore, statistics.score);
}

void showTrophy(TAV::gTrophy& trophy, PlayerStatistics& statistics, TrophyAnnouncementQueue& queue,
                TAV::gTrophyList& trophies, int packCount) {
    payTrophyBonus(statistics, trophy.bonus);
    queue.push(&trophy);
    // The all-trophies check runs after this trophy's bonus and queueing. So when this win
    // completes the set, the all-trophies trophy is paid and queued right behind it.
    TAV::gTrophy* allTrophies = trophies.find(kAllTrophiesTrophy);
    if (allTrophies != nullptr && !allTrophies->achieved && evaluateAllTrophies(trophies, packCount)) {
        showTrophy(*allTrophies, statistics, queue, trophies, packCount);
    }
}

}  // namespace game
