// The results of a won level on the player's progress: best stars, best
// time, the next level opened, and the following packs opened or closed by
// the edition's rules.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/puzzle/records/gg_player.h"

namespace game {

struct WinRules {
    // Packs open by collected stars ("pack_logic_stars").
    bool packLogicStars = false;
    // Locked packs must be bought ("free").
    bool freeEdition = false;
    // The stars a pack needs to open, from its pack description; nullopt when
    // no description has that id.
    std::function<std::optional<int>(uint32_t packId)> starsToPass;
};

struct LevelWin {
    uint32_t packId = 0;
    int32_t levelId = 0;
    int errors = 0;
    float seconds = 0.0f;
};

inline constexpr int kWinRecorded = 1;
inline constexpr int kWinUnknownLevel = -1;

// Stars for a win with this many errors: 3, 2 or 1.
int starsForErrors(int errors);

int recordLevelWin(GG_PLAYER& player, const LevelWin& win, const WinRules& rules);

}  // namespace game
