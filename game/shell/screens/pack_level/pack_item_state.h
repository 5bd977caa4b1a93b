// Which look each item of the pack pages shows: open or closed, the marker of
// the newest open pack and the "new" marker of packs never played, worked out
// from the profile's progress without any window.
#pragma once

#include <vector>

#include "game/puzzle/records/pack_progress.h"

namespace game {

struct PackItemState {
    bool open = false;
    bool newestOpen = false;
    bool played = false;
};

// A pack is open when at least one of its levels is unlocked.
bool isPackOpen(const PackProgress* progress);

// One state per pack, in page order; a null entry is a pack the profile has
// no progress for (closed, never played). The newest open pack is the one
// just before the first closed pack, unless that closed pack comes first.
std::vector<PackItemState> packItemStates(const std::vector<const PackProgress*>& packs);

}  // namespace game
