// FinishStarEffect: laying out, pulsing and drawing the finish stars.
#include "game/shell/screens/finish_pause/finish_star_effect.h"

#include <algorithm>

#include "engine/render/tc_texture.h"
#include "engine/scene/tc_bot_blob.h"
#include "engine/scene/tc_bot_sleep.h"
#include "game/shell/screens/finish_pause/finish_rules.h"

namespace game {

namespace {

// The star picture is a strip of two frames: frame 0 the empty half, frame 1 the earned half.
constexpr int kStarHalves = 2;
constexpr int kEmptyFrame = 0;
constexpr int kEarnedFrame = 1;
// A pulse grows the star from nothing to its size.
constexpr float kPulseStartScale = 0.0f;
constexpr float kPulseEndScale = 1.0f;

}  // namespace

// One frame entry per star from the start keeps frameOf valid before any start. Both callbacks
// carry `this`, so the effect must stay where it is built, which is why copying is deleted.
FinishStarEffect::FinishStarEffect() : frames_(kMaximumStars, kEmptyFrame) {
    stepCallback_.userData = this;
    stepCallback_.function = &FinishStarEffect::pulseEnded;
    endCallback_.userData = this;
    endCallback_.function = &FinishStarEffect::waitEnded;
}

void FinishStarEffect::setPicture(const TAV::G_SPRITE& picture) {
    stars_.clear();
    for (int star = 0; star < kMaximumStars; ++star) {
        // Each star is its own copy so it can be moved, scaled and framed alone; a copy without a
        // transform gets one of its own.
        stars_.push_back(std::make_unique<TAV::G_SPRITE>(picture));
        if (stars_.back()->transform() == nullptr) {
            stars_.back()->ownTransform();
        }
    }
}

void FinishStarEffect::prepare() {
    for (const auto& star : stars_) {
        star->bindTexture();
        const TAV::TC_TEXTURE* texture = star->texture();
        const int fullWidth = texture != nullptr ? texture->size().x : 0;
        // A 128-pixel-wide texture gives stars 64 wide; without a texture the width is 0. The
        // height is kept.
        star->setSize(static_cast<float>(fullWidth / kStarHalves), star->height());
    }
}

void FinishStarEffect::release() {
    for (const auto& star : stars_) {
        star->unbindTexture();
    }
}

void FinishStarEffect::start(int earned, TAV::TS_VECTOR3 origin) {
    stop();
    // Earned is clamped to the stars that exist: with three stars, 5 becomes 3 and -1 becomes 0.
    earned_ = std::clamp(earned, 0, static_cast<int>(stars_.size()));
    for (size_t index = 0; index < stars_.size(); ++index) {
        TAV::G_SPRITE& star = *stars_[index];
        // Stars sit one star width apart from the origin. Scale is reset because a stopped pulse
        // can leave a star part grown.
        star.transform()->setPosition(origin.x + static_cast<float>(index) * star.width(), origin.y);
        star.transform()->scale = {1.0f, 1.0f, 1.0f};
        frames_[index] = static_cast<int>(index) < earned_ ? kEarnedFrame : kEmptyFrame;
        star.showStripFrame(kStarHalves, frames_[index]);
        // Every star is queued, earned or not; step takes only as many as `earned_`.
        pending_.push_back(&star);
    }
    step();
}

void FinishStarEffect::stop() {
    bots_.clear();
    pending_.clear();
    shown_.clear();
    ended_ = false;
}

void FinishStarEffect::step() {
    // Once as many stars show as were earned, a wait of kStarEffectEndWait seconds runs and its
    // callback marks the effect ended; with 0 earned this starts at once from start.
    if (shownCount() >= earned_) {
        auto* wait = new TAV::TC_BOT_SLEEP(kStarEffectEndWait, &endCallback_, 0);
        bots_.push(wait);
        return;
    }
    // The next queued star is marked shown and its transform pulsed; the pulse's finish callback
    // calls step again, chaining the earned stars one after another.
    TAV::G_SPRITE* next = pending_.front();
    pending_.erase(pending_.begin());
    shown_.push_back(next);
    auto* blob = new TAV::TC_BOT_BLOB(pulse.time, pulse.amplitude, next->transform(), pulse.frequency, pulse.decay,
                                      kPulseStartScale, kPulseEndScale, 0.0f);
    blob->setFinishCallback(stepCallback_);
    bots_.push(blob);
}

// The callback data is the effect set in the constructor.
int FinishStarEffect::pulseEnded(void* effect) {
    static_cast<FinishStarEffect*>(effect)->step();
    return 1;
}

int FinishStarEffect::waitEnded(void* effect) {
    static_cast<FinishStarEffect*>(effect)->ended_ = true;
    return 1;
}

void FinishStarEffect::draw() {
    for (const TAV::G_SPRITE* star : shown_) {
        // An earned star appears only once its pulse begins, so one not yet reached is not drawn.
        star->draw();
    }
    // Stars that were not earned are never pulsed; they show empty at once.
    for (size_t index = static_cast<size_t>(earned_); index < stars_.size(); ++index) {
        stars_[index]->draw();
    }
}

}  // namespace game
