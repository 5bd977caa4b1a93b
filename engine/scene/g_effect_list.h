// G_EFFECT_LIST: owns the running effects, updates each once a frame in the
// order they were added, and deletes each in the frame it ends.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/g_effect_base.h"

namespace TAV {

class G_EFFECT_LIST {
public:
    // The list owns the effect from now on; null is ignored.
    void add(G_EFFECT_BASE* effect);
    // Every effect held when the pass starts gets exactly one update; effects
    // added by callbacks during the pass start in the next one.
    void update();
    size_t size() const { return effects_.size(); }

private:
    std::vector<std::unique_ptr<G_EFFECT_BASE>> effects_;
};

}  // namespace TAV
