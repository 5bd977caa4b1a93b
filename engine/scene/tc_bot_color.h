// TC_BOT_COLOR and TC_BOT_COLOR_TS: fade a colour linearly to a goal, each
// channel truncated on the way and the goal set exactly at the end. The
// first tints a whole mesh (a sprite, a text glyph quad), the second any
// TS_COLOR variable. Both share ColorFadeBot, which only differs in where the
// colour is read and written.
#pragma once

#include <array>

#include "engine/render/tc_mesh.h"
#include "engine/runtime/ts_color.h"
#include "engine/scene/engine_bot.h"

namespace TAV {

class ColorFadeBot : public EngineBot {
protected:
    ColorFadeBot(float time, TS_COLOR goal, float delay);

    int update() override;
    void begin() override;

    virtual bool hasTarget() const = 0;
    virtual TS_COLOR readColor() const = 0;
    virtual void writeColor(TS_COLOR color) = 0;

private:
    TS_COLOR colorAt(float fraction) const;

    TS_COLOR goal_;
    std::array<int, 4> start_{};       // a, r, g, b
    std::array<int, 4> difference_{};  // goal minus start, signed
    float time_;
    float timeLeft_;
    float elapsed_ = 0.0f;
};

class TC_BOT_COLOR : public ColorFadeBot {
public:
    TC_BOT_COLOR(float time, TC_MESH* target, TS_COLOR goal, float delay);

protected:
    bool hasTarget() const override { return target_ != nullptr; }
    TS_COLOR readColor() const override { return target_->color(); }
    void writeColor(TS_COLOR color) override { target_->setColor(color); }

private:
    TC_MESH* target_;
};

class TC_BOT_COLOR_TS : public ColorFadeBot {
public:
    TC_BOT_COLOR_TS(float time, TS_COLOR* target, TS_COLOR goal, float delay);

protected:
    bool hasTarget() const override { return target_ != nullptr; }
    TS_COLOR readColor() const override { return *target_; }
    void writeColor(TS_COLOR color) override { *target_ = color; }

private:
    TS_COLOR* target_;
};

}  // namespace TAV
