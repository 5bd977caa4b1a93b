// Looks of the level pages' items from the profile's progress.
#include "game/shell/screens/pack_level/level_item_state.h"

namespace game {

std::vector<LevelItemState> levelItemStates(const PackProgress* progress, int itemCount) {
    std::vector<LevelItemState> states(itemCount > 0 ? static_cast<size_t>(itemCount) : 0);
    for (size_t index = 0; index < states.size(); ++index) {
        if (progress == nullptr || index >= progress->levels.size()) {
            continue;
        }
        const LevelProgress& level = progress->levels[index];
        if (level.lock == 0) {
            states[index] = {kLevelLookOpen, level.stars};
        }
    }
    for (size_t index = 1; index < states.size(); ++index) {
        if (states[index].look != kLevelLookLocked) {
            continue;
        }
        // A locked first level is never shown as playable.
        if (states[index - 1].look == kLevelLookOpen) {
            states[index - 1].look = kLevelLookCurrent;
        }
        break;
    }
    return states;
}

}  // namespace game
