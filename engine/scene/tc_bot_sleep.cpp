// The sleep bot.
#include "engine/scene/tc_bot_sleep.h"

#include "engine/runtime/hooks.h"

namespace TAV {

TC_BOT_SLEEP::TC_BOT_SLEEP(float time, const TC_CALLBACK* callback, int value, int* receiver)
    : EngineBot("bot_sleep", 0.0f), time_(time), value_(value), receiver_(receiver) {
    if (callback != nullptr) {
        setFinishCallback(*callback);
    }
}

int TC_BOT_SLEEP::update() {
    // Time is taken off first, so a sleep of 0 or less finishes on its first update.
    time_ -= frameDelta;
    if (time_ > 0.0f) {
        return kBotKeep;
    }
    // The remaining time is clamped to 0, and the receiver gets its value before finish() runs.
    time_ = 0.0f;
    if (receiver_ != nullptr) {
        *receiver_ = value_;
    }
    return finish();
}

}  // namespace TAV
