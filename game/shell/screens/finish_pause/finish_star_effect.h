// FinishStarEffect: the finish window's stars. Three copies of the star
// picture in a row; the earned ones show the gold half and pulse one after
// another (the blob behaviour), then a one-second wait ends the effect.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/g_sprite.h"
#include "engine/runtime/tc_callback.h"
#include "engine/runtime/ts_point.h"
#include "engine/scene/tc_bot_list.h"

namespace game {

struct StarPulse {
    float time = 1.0f;
    float amplitude = 2.0f;
    float frequency = 4.0f;
    float decay = 1.0f;
};

// The wait after the last earned star.
inline constexpr float kStarEffectEndWait = 1.0f;

class FinishStarEffect {
public:
    FinishStarEffect();
    FinishStarEffect(const FinishStarEffect&) = delete;
    FinishStarEffect& operator=(const FinishStarEffect&) = delete;

    // The picture every star copies: empty half left, earned half right.
    void setPicture(const TAV::G_SPRITE& picture);
    // After the picture has its texture: a star is half of it wide.
    void prepare();
    void release();
    // Puts every star back, lays them out from `origin` one star width apart
    // and starts pulsing the `earned` ones.
    void start(int earned, TAV::TS_VECTOR3 origin);
    void stop();
    void update() { bots_.update(); }
    // The revealed stars, and the empty ones (never pulsed).
    void draw();

    int shownCount() const { return static_cast<int>(shown_.size()); }
    bool ended() const { return ended_; }
    int frameOf(int star) const { return frames_[static_cast<size_t>(star)]; }

    StarPulse pulse;

private:
    void step();
    static int pulseEnded(void* effect);
    static int waitEnded(void* effect);

    std::vector<std::unique_ptr<TAV::G_SPRITE>> stars_;
    std::vector<TAV::G_SPRITE*> pending_;
    std::vector<TAV::G_SPRITE*> shown_;
    std::vector<int> frames_;
    TAV::TC_BOT_LIST bots_;
    TAV::TC_CALLBACK stepCallback_;
    TAV::TC_CALLBACK endCallback_;
    int earned_ = 0;
    bool ended_ = false;
};

}  // namespace game
