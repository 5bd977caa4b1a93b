// The shared part of the engine bots.
#include "engine/scene/engine_bot.h"

#include "engine/runtime/hooks.h"

namespace TAV {

// Any non-zero time wins, a negative one included; otherwise a distance of 10 at speed 5 gives 2
// seconds.
float botDuration(float time, float speed, float distance) {
    if (time != 0.0f) {
        return time;
    }
    if (speed != 0.0f) {
        return distance / speed;
    }
    return kDefaultBotTime;
}

float botProgress(float elapsed, float time) {
    return time > 0.0f ? elapsed / time : 1.0f;
}

// Only TopUndrawn overrides the TC_BASE defaults; BaseDefaults keeps the name "nonamed", depth 0
// and draw group 1.
EngineBot::EngineBot(const char* botName, float delay, BotPlacement placement) : delay_(delay) {
    if (placement == BotPlacement::TopUndrawn) {
        name = botName;
        depth = kTopDepth;
        drawGroup = 0;
    }
}

int EngineBot::message(int code, int, int, int, void* data) {
    if (code == kMessageUpdate) {
        // Once finished, the derived update is never called again.
        return finished_ ? kBotFinished : update();
    }
    if (code == kMessageSetFinishCallback) {
        // Null data installs an empty callback in place of the old one.
        setFinishCallback(data != nullptr ? *static_cast<const TC_CALLBACK*>(data) : TC_CALLBACK{});
    }
    return kBotKeep;
}

void EngineBot::setFinishCallback(const TC_CALLBACK& callback) {
    finishCallback_ = callback;
}

void EngineBot::beginUnlessDelayed() {
    if (delay_ <= 0.0f) {
        begin();
    }
}

bool EngineBot::waitingForDelay() {
    if (delay_ <= 0.0f) {
        return false;
    }
    // With a delay of 0.3 and a 0.5 s frame, the delay drops to -0.2, begin runs and this frame
    // still reports waiting; the overshoot is not carried into the motion.
    delay_ -= frameDelta;
    if (delay_ <= 0.0f) {
        begin();
    }
    return true;
}

int EngineBot::finish() {
    if (!finished_) {
        finished_ = true;
        callCallback(&finishCallback_);
    }
    return kBotFinished;
}

}  // namespace TAV
