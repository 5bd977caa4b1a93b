// The colour fades.
#include "engine/scene/tc_bot_color.h"

#include "engine/runtime/hooks.h"

namespace TAV {

namespace {

// Yields the channels as a, r, g, b, the same order start_ and difference_ keep and colorAt packs
// back into a TS_COLOR.
std::array<int, 4> channels(TS_COLOR color) {
    return {color.a(), color.r(), color.g(), color.b()};
}

}  // namespace

ColorFadeBot::ColorFadeBot(float time, TS_COLOR goal, float delay)
    : EngineBot("bot_color", delay), goal_(goal), time_(time), timeLeft_(time) {}

void ColorFadeBot::begin() {
    if (!hasTarget()) {
        return;
    }
    // The start is read here, not when the bot is built, so a delayed fade starts from the colour
    // the target has when the delay ends; the differences are signed ints, so a falling channel
    // works (200 to 50 gives -150).
    start_ = channels(readColor());
    const std::array<int, 4> goal = channels(goal_);
    for (size_t i = 0; i < goal.size(); ++i) {
        difference_[i] = goal[i] - start_[i];
    }
}

int ColorFadeBot::update() {
    if (waitingForDelay()) {
        return kBotKeep;
    }
    // The goal is written exactly at the end because colorAt truncates each channel and may stop
    // one short of it.
    if (timeLeft_ <= 0.0f) {
        if (hasTarget()) {
            writeColor(goal_);
        }
        return finish();
    }
    if (hasTarget()) {
        // Progress is taken before elapsed_ grows, so the first frame writes the start colour.
        writeColor(colorAt(botProgress(elapsed_, time_)));
    }
    elapsed_ += frameDelta;
    timeLeft_ -= frameDelta;
    return kBotKeep;
}

TS_COLOR ColorFadeBot::colorAt(float fraction) const {
    std::array<uint8_t, 4> mixed{};
    for (size_t i = 0; i < mixed.size(); ++i) {
        // Truncates toward zero: start 200, difference -150, fraction 0.5 gives 125.0, so 125.
        mixed[i] = static_cast<uint8_t>(
            static_cast<int>(static_cast<float>(difference_[i]) * fraction + static_cast<float>(start_[i])));
    }
    return TS_COLOR{mixed[0], mixed[1], mixed[2], mixed[3]};
}

TC_BOT_COLOR::TC_BOT_COLOR(float time, TC_MESH* target, TS_COLOR goal, float delay)
    : ColorFadeBot(time, goal, delay), target_(target) {
    // begin() calls readColor, which the base constructor could not reach in this class, so each
    // derived constructor starts the bot itself.
    beginUnlessDelayed();
}

TC_BOT_COLOR_TS::TC_BOT_COLOR_TS(float time, TS_COLOR* target, TS_COLOR goal, float delay)
    : ColorFadeBot(time, goal, delay), target_(target) {
    beginUnlessDelayed();
}

}  // namespace TAV
