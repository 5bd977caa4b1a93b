// Looks of the pack pages' items from the profile's progress.
#include "game/shell/screens/pack_level/pack_item_state.h"

#include <algorithm>

namespace game {

bool isPackOpen(const PackProgress* progress) {
    // A pack with no progress, or with no levels, counts as closed.
    if (progress == nullptr) {
        return false;
    }
    return std::any_of(progress->levels.begin(), progress->levels.end(),
                       [](const LevelProgress& level) { return level.lock == 0; });
}

std::vector<PackItemState> packItemStates(const std::vector<const PackProgress*>& packs) {
    std::vector<PackItemState> states(packs.size());
    for (size_t index = 0; index < packs.size(); ++index) {
        states[index].open = isPackOpen(packs[index]);
        states[index].played = packs[index] != nullptr;
    }
    // Example: open, open, closed, closed marks item 1 as newest. If every pack is open, or the
    // first pack is closed, no item is marked.
    const auto firstClosed =
        std::find_if(states.begin(), states.end(), [](const PackItemState& state) { return !state.open; });
    if (firstClosed != states.end() && firstClosed != states.begin()) {
        std::prev(firstClosed)->newestOpen = true;
    }
    return states;
}

}  // namespace game
