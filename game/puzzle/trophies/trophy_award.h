// Winning a trophy during play: its bonus goes to the profile's coins, it is
// queued for announcement, and the all-trophies trophy is judged again since
// this win may complete it.
#pragma once

#include "engine/player/g_trophy.h"
#include "engine/player/g_trophy_list.h"
#include "game/puzzle/records/player_statistics.h"
#include "game/puzzle/trophies/trophy_announcement_queue.h"

namespace game {

// score += bonus (kept within the unsigned range), and maxScore follows.
void payTrophyBonus(PlayerStatistics& statistics, int bonus);

void showTrophy(TAV::gTrophy& trophy, PlayerStatistics& statistics, TrophyAnnouncementQueue& queue,
                TAV::gTrophyList& trophies, int packCount);

}  // namespace game
