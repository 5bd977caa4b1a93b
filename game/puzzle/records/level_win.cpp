// Applying a won level to the pack and level progress entries.
#include "game/puzzle/records/level_win.h"

#include <algorithm>

#include "game/puzzle/records/own_puzzle_progress.h"
#include "game/puzzle/records/pack_purchase.h"

namespace game {

namespace {

void openFirstLevel(PackProgress& pack, uint8_t lock) {
    if (!pack.levels.empty()) {
        pack.levels.front().lock = lock;
    }
}

void openNextPack(GG_PLAYER& player, uint32_t packId) {
    if (PackProgress* next = player.findPack(packId + 1)) {
        openFirstLevel(*next, 0);
    }
}

// Every following pack, in id order while the ids run on, is opened or
// closed again by the total; a bought pack stays open whatever the total.
// The walk is bounded by the pack count so that ids that wrap around cannot
// make it endless.
void judgeFollowingPacks(GG_PLAYER& player, uint32_t packId, const WinRules& rules) {
    const int total = player.TotalStars();
    uint32_t id = packId + 1;
    for (size_t step = 0; step < player.packs.size(); ++step, ++id) {
        PackProgress* pack = player.findPack(id);
        if (pack == nullptr) {
            return;
        }
        const std::optional<int> needed = rules.starsToPass ? rules.starsToPass(id) : std::nullopt;
        if (!needed) {
            continue;
        }
        const bool open = total >= *needed || packBought(player, id);
        openFirstLevel(*pack, open ? 0 : 1);
        if (rules.freeEdition && total >= *needed) {
            pack->lock = 0;
        }
    }
}

}  // namespace

int starsForErrors(int errors) {
    if (errors == 0) {
        return 3;
    }
    return errors == 1 ? 2 : 1;
}

int recordLevelWin(GG_PLAYER& player, const LevelWin& win, const WinRules& rules) {
    PackProgress* pack = player.findPack(win.packId);
    LevelProgress* level = pack == nullptr ? nullptr : pack->findLevel(win.levelId);
    if (level == nullptr) {
        return kWinUnknownLevel;
    }
    level->stars = std::max(level->stars, starsForErrors(win.errors));
    level->bestTime = level->bestTime == 0.0f ? win.seconds : std::min(level->bestTime, win.seconds);
    const bool lastOfPack = level == &pack->levels.back();
    // The own puzzles are locked by their verdicts alone.
    if (!lastOfPack && win.packId != kOwnPuzzlesPackId) {
        if (LevelProgress* next = pack->findLevel(win.levelId + 1)) {
            next->lock = 0;
        }
    }
    if (rules.packLogicStars) {
        judgeFollowingPacks(player, win.packId, rules);
    } else if (lastOfPack) {
        openNextPack(player, win.packId);
    }
    return kWinRecorded;
}

}  // namespace game
