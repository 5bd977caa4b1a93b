// EngineBot: what every engine bot shares. It answers the update and
// set-callback messages (and 0 to every other), counts the start delay down,
// and fires its finish callback exactly once however often it is updated
// after finishing. Also the duration rule of the moving bots.
#pragma once

#include "engine/runtime/tc_callback.h"
#include "engine/scene/tc_base.h"

namespace TAV {

// Seconds a moving bot takes when neither a time nor a speed is given.
inline constexpr float kDefaultBotTime = 1.0f;

// A given time wins; else distance / speed; else one second.
float botDuration(float time, float speed, float distance);

// elapsed / time, or 1 for a bot with no time to spend (which would divide
// by zero).
float botProgress(float elapsed, float time);

// Where a bot sits in its list and whether it is drawn.
enum class BotPlacement { TopUndrawn, BaseDefaults };

class EngineBot : public TC_BASE {
public:
    int message(int code, int a, int b, int c, void* data) override;

    void setFinishCallback(const TC_CALLBACK& callback);

protected:
    EngineBot(const char* botName, float delay, BotPlacement placement = BotPlacement::TopUndrawn);

    // One frame of the bot's own work: kBotKeep or finish().
    virtual int update() = 0;
    // When the delay is over (at construction without one): sample the target.
    virtual void begin() {}

    // Derived constructors call this last, when the bot is whole.
    void beginUnlessDelayed();
    // Counts the delay down; true while the bot is still waiting, the frame
    // in which the delay runs out included (nothing moves in it).
    bool waitingForDelay();
    // Fires the finish callback (once) and gives kBotFinished.
    int finish();

private:
    TC_CALLBACK finishCallback_;
    float delay_ = 0.0f;
    bool finished_ = false;
};

}  // namespace TAV
