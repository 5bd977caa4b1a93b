// TC_PARTICLE_SYSTEM: an emitter of point sprites. At most one particle a
// frame leaves an area (a rectangle or a circle) with the base velocity
// turned within the spread angle; gravity pulls every particle, its colour
// runs through three key colours over its life, and the renderer draws the
// live list as point sprites. Two hooks let a derived system size and steer
// its particles.
#pragma once

#include "engine/render/tc_texture.h"
#include "engine/render/ts_render_state.h"
#include "engine/runtime/ts_color.h"
#include "engine/runtime/ts_transform.h"
#include "engine/runtime/ts_vector.h"
#include "engine/scene/particle_list.h"

namespace TAV {

// Alpha blending, additive, point sampling, textured point sprites.
inline constexpr TS_RENDER_STATE kParticleRenderState =
    RenderState::kAlphaBlend | RenderState::kAdditive | RenderState::filterBits(1) | RenderState::kTextured |
    RenderState::primitiveBits(RenderState::Primitive::PointSprites);
static_assert(kParticleRenderState == 0x3416);

inline constexpr int kDefaultMaxParticles = 8096;
inline constexpr float kDefaultParticleFrequency = 1.0f;

// Where particles are born: a rectangle [x0, x1) x [y0, y1) when x1 is not
// 0, else a circle of `radius` around (x0, y0).
struct ParticleArea {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float radius = 0.0f;
};

class TC_PARTICLE_SYSTEM {
public:
    TC_PARTICLE_SYSTEM();
    // Copies every setting; the copy starts with no particles.
    TC_PARTICLE_SYSTEM(const TC_PARTICLE_SYSTEM& source) = default;
    TC_PARTICLE_SYSTEM& operator=(const TC_PARTICLE_SYSTEM&) = delete;
    virtual ~TC_PARTICLE_SYSTEM() = default;

    // One frame: age and move the live particles (dropping those whose life
    // fell below 0 in an earlier frame), emit, count the emission time down.
    virtual void update();
    // The live particles as point sprites, placed by `transform`. The
    // renderer's result; 0 without a renderer.
    int draw() const;
    // Frees every live particle.
    void clear() { live_.clear(); }

    // Particles per second; at most one is emitted a frame however high.
    void setFrequency(float particlesPerSecond);
    float frequency() const { return frequency_; }
    float interval() const { return interval_; }

    int count() const { return live_.count(); }
    const TS_PARTICLE* particles() const { return live_.head(); }

    int maxCount = kDefaultMaxParticles;
    TS_VECTOR3 gravity{0.0f, 140.0f, 0.0f};
    TS_VECTOR3 velocity{0.0f, 150.0f, 0.0f};
    float spreadAngle = 0.0f;  // radians, centred on velocity
    TS_COLORF startColor;      // at life 1
    TS_COLORF averColor;       // at life 0.5
    TS_COLORF endColor;        // at life 0
    TS_RENDER_STATE renderState = kParticleRenderState;
    TS_PARTICLE particleTemplate;       // copied into every new particle
    TS_TRANSFORM* transform = nullptr;  // not owned; identity when null
    float emitDuration = 0.0f;          // counts down while above 0; 0 means no limit
    bool emitting = false;
    float sinceEmit = 0.0f;
    TC_TEXTURE* texture = nullptr;  // null draws with the renderer's default texture
    int textureHeight = 0;
    ParticleArea area;

protected:
    // A new particle, before it joins the live list.
    virtual void initParticle(TS_PARTICLE& particle);
    // A particle that has just moved this frame.
    virtual void stepParticle(TS_PARTICLE& particle);

private:
    void age(TS_PARTICLE& particle);
    void emit();
    TS_VECTOR3 birthPosition() const;
    TS_VECTOR3 birthVelocity() const;
    void countEmitDurationDown();

    float frequency_ = kDefaultParticleFrequency;
    float interval_ = 1.0f / kDefaultParticleFrequency;
    ParticleList live_;
    ParticleList dead_;
};

}  // namespace TAV
