// Matching the folder's puzzles to the progress kept by clue hash.
#include "game/puzzle/records/own_puzzle_progress.h"

#include <algorithm>

namespace game {

namespace {

int32_t nextFreeLevelId(const std::vector<LevelProgress>& levels) {
    // The next id is one past the largest id held, but at least 100000. For example, ids {100000,
    // 100004} give 100005.
    int32_t next = kFirstOwnPuzzleLevelId;
    for (const LevelProgress& level : levels) {
        next = std::max(next, level.id + 1);
    }
    return next;
}

}  // namespace

PackProgress& ownPuzzleProgress(GG_PLAYER& player) {
    // The returned reference points into player.packs, so a later append to packs can invalidate
    // it.
    if (PackProgress* pack = player.findPack(kOwnPuzzlesPackId)) {
        return *pack;
    }
    PackProgress pack;
    pack.id = kOwnPuzzlesPackId;
    player.packs.push_back(std::move(pack));
    return player.packs.back();
}

void arrangeOwnPuzzles(PackProgress& pack, const std::vector<OwnPuzzleEntry>& entries) {
    // Matched levels are erased from earlier, so a hash listed twice gets a new level the second
    // time.
    std::vector<LevelProgress> earlier = std::move(pack.levels);
    int32_t nextId = nextFreeLevelId(earlier);
    std::vector<LevelProgress> arranged;
    for (const OwnPuzzleEntry& entry : entries) {
        const auto found = std::find_if(earlier.begin(), earlier.end(),
                                        [&](const LevelProgress& level) { return level.file == entry.clueHash; });
        LevelProgress level;
        if (found != earlier.end()) {
            level = *found;
            earlier.erase(found);
        } else {
            level.id = nextId++;
            level.file = entry.clueHash;
        }
        level.lock = entry.playable ? 0 : 1;
        arranged.push_back(std::move(level));
    }
    // Levels no longer listed are kept, locked and after the listed ones, only if they have stars.
    for (LevelProgress& gone : earlier) {
        if (gone.stars > 0) {
            gone.lock = 1;
            arranged.push_back(std::move(gone));
        }
    }
    // index is renumbered to follow the new order.
    for (size_t index = 0; index < arranged.size(); ++index) {
        arranged[index].index = static_cast<int32_t>(index);
    }
    pack.levels = std::move(arranged);
    pack.recomputeStarTotal();
}

}  // namespace game
