// The progress of the player's own puzzles: one pack entry of the profile
// under an id no shipped pack uses, one level a puzzle, named by the hash of
// its clues (the level's "file"), so a renamed file keeps its stars and best
// time. The pack counts towards no pack unlocking and no pack trophy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/puzzle/records/gg_player.h"

namespace game {

inline constexpr uint32_t kOwnPuzzlesPackId = 999;
// Level ids of own puzzles start here, far from the shipped ones.
inline constexpr int32_t kFirstOwnPuzzleLevelId = 100000;

// One puzzle file as the folder lists it.
struct OwnPuzzleEntry {
    std::string clueHash;
    bool playable = false;
};

// The profile's entry for the own puzzles, made when missing.
PackProgress& ownPuzzleProgress(GG_PLAYER& player);

// Lays the pack's levels out as the folder lists its files, in order: a
// puzzle played before keeps its id, stars and best time; a playable one is
// unlocked and any other locked. Won puzzles no longer in the folder keep
// their progress after the listed ones, locked; the others are dropped.
void arrangeOwnPuzzles(PackProgress& pack, const std::vector<OwnPuzzleEntry>& entries);

}  // namespace game
