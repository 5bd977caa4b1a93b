// TC_BOT_BLOB: makes a transform grow from a start scale to an end scale,
// then wobble about it with a damped oscillation, and settle on it.
#pragma once

#include "engine/runtime/ts_transform.h"
#include "engine/scene/engine_bot.h"

namespace TAV {

class TC_BOT_BLOB : public EngineBot {
public:
    TC_BOT_BLOB(float time, float amplitude, TS_TRANSFORM* target, float frequency, float decay, float startScale,
                float endScale, float delay);

protected:
    int update() override;

private:
    float nextScale(float fraction);
    void applyScale(float scale);

    TS_TRANSFORM* target_;
    float time_;
    float frequency_;
    float amplitude_;
    float decay_;
    float startScale_;
    float endScale_;
    float elapsed_ = 0.0f;
    bool grown_ = false;
};

}  // namespace TAV
