// TC_BOT_SLEEP: waits, then optionally hands a value to an int variable and
// fires its finish callback. The engine's timer for "do this later".
#pragma once

#include "engine/scene/engine_bot.h"

namespace TAV {

class TC_BOT_SLEEP : public EngineBot {
public:
    // A null callback means none; `receiver` (not owned) gets `value` at the end.
    TC_BOT_SLEEP(float time, const TC_CALLBACK* callback, int value, int* receiver = nullptr);

protected:
    int update() override;

private:
    float time_;
    int value_;
    int* receiver_;
};

}  // namespace TAV
