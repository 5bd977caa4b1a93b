// TT_BOT_SLEEP: waits, then copies a stored value into a target and fires
// its finish callback. Windows use it over TS_TRANSFORM3_AUTO to jump into
// place once a delay has passed.
#pragma once

#include "engine/runtime/hooks.h"
#include "engine/scene/engine_bot.h"

namespace TAV {

template <typename Value>
class TT_BOT_SLEEP : public EngineBot {
public:
    // `target` is not owned and may be null (then only the callback fires).
    TT_BOT_SLEEP(float delay, Value* target, const Value& value)
        : EngineBot("bot_sleep_template", 0.0f), delay_(delay), target_(target), value_(value) {}

protected:
    int update() override {
        delay_ -= frameDelta;
        if (delay_ > 0.0f) {
            return kBotKeep;
        }
        if (target_ != nullptr) {
            *target_ = value_;
        }
        return finish();
    }

private:
    float delay_;
    Value* target_;
    Value value_;
};

}  // namespace TAV
