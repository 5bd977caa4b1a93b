// G_EFFECT_T: an effect whose stages each carry a callback and an item (a
// pointer the effect does not own). When the front stage's last bot has
// finished, its callback runs with its item in the same frame, the stage is
// dropped, and the next stage's bots start in the next frame.
#pragma once

#include <deque>

#include "engine/scene/g_effect_base.h"

namespace TAV {

template <typename Item>
class G_EFFECT_T : public G_EFFECT_BASE {
public:
    using StageFunction = void (*)(void* owner, Item item);

    // A null function means no callback.
    struct StageCallback {
        void* owner = nullptr;
        StageFunction function = nullptr;
    };

    // True when the last stage has ended.
    bool update() override {
        if (!G_EFFECT_BASE::update()) {
            return false;
        }
        const StageCallback callback = callbacks_.front();
        const Item item = items_.front();
        if (callback.function != nullptr) {
            // The callback may add stages; those go to the back and survive.
            callback.function(callback.owner, item);
        }
        removeFrontStage();
        callbacks_.pop_front();
        items_.pop_front();
        return stageCount() == 0;
    }

    // A stage without a callback; its item is never read.
    void addStage() override { addStage(StageCallback{}, Item{}); }

    void addStage(StageCallback callback, Item item) {
        G_EFFECT_BASE::addStage();
        callbacks_.push_back(callback);
        items_.push_back(item);
    }

private:
    std::deque<StageCallback> callbacks_;
    std::deque<Item> items_;
};

}  // namespace TAV
