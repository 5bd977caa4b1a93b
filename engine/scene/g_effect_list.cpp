// The running effects.
#include "engine/scene/g_effect_list.h"

namespace TAV {

void G_EFFECT_LIST::add(G_EFFECT_BASE* effect) {
    if (effect != nullptr) {
        effects_.emplace_back(effect);
    }
}

void G_EFFECT_LIST::update() {
    size_t index = 0;
    // The count is fixed at the start, so effects added mid-pass wait; index stays put after an
    // erase, which shifts the next effect into that slot.
    for (size_t toVisit = effects_.size(); toVisit > 0; --toVisit) {
        if (effects_[index]->update()) {
            effects_.erase(effects_.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
}

}  // namespace TAV
