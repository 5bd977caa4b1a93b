// The particle simulation, emission and drawing.
#include "engine/scene/tc_particle_system.h"

#include <cmath>

#include "engine/render/tc_mesh.h"
#include "engine/render/tc_render.h"
#include "engine/runtime/geometry.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_random.h"

namespace TAV {

namespace {

constexpr TS_COLOR kDefaultStartColor{0xFFFFFFFFu};
constexpr TS_COLOR kDefaultAverColor{0xFF00FF00u};
constexpr TS_COLOR kDefaultEndColor{0x88FFF700u};
// The life at which the colour passes averColor.
constexpr float kHalfLife = 0.5f;

// The generator start-up creates; a process without the start-up service
// (a tool, a test) still gets a seeded, repeatable sequence.
TC_RANDOM& particleRandom() {
    // Built on first use; tcRANDOM is checked on every call, so the start-up generator takes over
    // as soon as it exists.
    static TC_RANDOM standIn;
    return tcRANDOM != nullptr ? *tcRANDOM : standIn;
}

int defaultTextureHeight() {
    TC_TEXTURE* fallback = rendererDefaultTexture();
    // The height becomes the default particle size; without a default texture the constant size is
    // used.
    return fallback != nullptr ? fallback->size().y : kDefaultTextureSize;
}

}  // namespace

TC_PARTICLE_SYSTEM::TC_PARTICLE_SYSTEM()
    : startColor(toColorF(kDefaultStartColor)),
      averColor(toColorF(kDefaultAverColor)),
      endColor(toColorF(kDefaultEndColor)),
      texture(rendererDefaultTexture()),
      textureHeight(defaultTextureHeight()) {}

void TC_PARTICLE_SYSTEM::setFrequency(float particlesPerSecond) {
    frequency_ = particlesPerSecond;
    // Interval in seconds: 20 per second gives 0.05; 0 gives an infinite interval, so nothing is
    // emitted.
    interval_ = 1.0f / particlesPerSecond;
}

void TC_PARTICLE_SYSTEM::update() {
    TS_PARTICLE* particle = live_.head();
    while (particle != nullptr) {
        // The next link is saved before unlink, which would otherwise break the walk.
        TS_PARTICLE* following = particle->nextParticle();
        // A particle whose life fell below 0 while ageing is drawn that frame and dropped on the
        // next update.
        if (particle->life < 0.0f) {
            live_.unlink(particle);
            dead_.pushFront(particle);
        } else {
            age(*particle);
        }
        particle = following;
    }
    sinceEmit += frameDelta;
    emit();
    // The dropped particles are freed only after emit, once nothing walks them any more.
    dead_.clear();
    countEmitDurationDown();
}

void TC_PARTICLE_SYSTEM::age(TS_PARTICLE& particle) {
    // Life falls by the frame's share of the lifetime: lifetime 2, frame 0.5 takes off 0.25, so
    // four frames reach 0.
    particle.life -= frameDelta / particle.lifetime;
    // Two blends meet at averColor when life is 0.5: life 0.75 gives factor 0.5, halfway from
    // start to aver; life 0.25 gives 0.5, halfway from aver to end.
    const TS_COLORF color = particle.life > kHalfLife
                                ? startColor + (averColor - startColor) * ((1.0f - particle.life) * 2.0f)
                                : averColor + (endColor - averColor) * (1.0f - particle.life * 2.0f);
    particle.color = toColor(color);
    // Velocity changes before position, so gravity moves the particle in the same frame.
    particle.velocity += gravity * frameDelta;
    particle.position += particle.velocity * frameDelta;
    stepParticle(particle);
}

void TC_PARTICLE_SYSTEM::emit() {
    // At most one particle a frame, and sinceEmit resets to 0 rather than losing one interval:
    // with interval 0.05 and frames of 0.033 a particle leaves every second frame, about 30 a
    // second.
    if (!emitting || live_.count() >= maxCount || interval_ > sinceEmit) {
        return;
    }
    auto* particle = new TS_PARTICLE(particleTemplate);
    // Size and colour are set before initParticle, so a derived system can override them.
    particle->size = static_cast<float>(textureHeight);
    particle->color = toColor(startColor);
    particle->position = birthPosition();
    particle->velocity = birthVelocity();
    initParticle(*particle);
    live_.pushFront(particle);
    sinceEmit = 0.0f;
}

TS_VECTOR3 TC_PARTICLE_SYSTEM::birthPosition() const {
    TC_RANDOM& random = particleRandom();
    // A non-zero x1 selects the rectangle; its bounds are cut to ints, so positions are whole
    // pixels.
    if (area.x1 != 0.0f) {
        const int x = random.nextInt(static_cast<int>(area.x0), static_cast<int>(area.x1));
        const int y = random.nextInt(static_cast<int>(area.y0), static_cast<int>(area.y1));
        return {static_cast<float>(x), static_cast<float>(y), 0.0f};
    }
    // A uniform radius crowds births toward the centre of the circle.
    const float radius = random.nextFloat(0.0f, area.radius);
    const float angle = random.nextFloat(0.0f, kTwoPi);
    return {area.x0 + radius * std::cos(angle), area.y0 + radius * std::sin(angle), 0.0f};
}

TS_VECTOR3 TC_PARTICLE_SYSTEM::birthVelocity() const {
    TS_VECTOR3 direction = velocity;
    // Turning by half the spread and then back by a random share of it lands within half the
    // spread either side: spread 1, draw 0.3 gives +0.2.
    rotatePoint(direction.x, direction.y, 0.0f, 0.0f, spreadAngle / 2.0f);
    const float turn = particleRandom().nextFloat(0.0f, spreadAngle);
    rotatePoint(direction.x, direction.y, 0.0f, 0.0f, -turn);
    return direction;
}

void TC_PARTICLE_SYSTEM::countEmitDurationDown() {
    // 0 means no limit, so nothing counts down.
    if (emitDuration == 0.0f) {
        return;
    }
    emitDuration -= frameDelta;
    // Emission stops once the time runs out, and the duration returns to 0 so later frames return
    // early.
    if (emitDuration <= 0.0f) {
        emitting = false;
        emitDuration = 0.0f;
    }
}

int TC_PARTICLE_SYSTEM::draw() const {
    if (tcRENDER == nullptr) {
        return 0;
    }
    // A system without a transform is drawn with an identity transform.
    tcRENDER->setObjectMatrix(transform != nullptr ? transform->world() : TS_TRANSFORM{});
    TC_TEXTURE* shown = texture != nullptr ? texture : tcRENDER->defaultTexture();
    return tcRENDER->drawPoints(live_.head(), shown, renderState);
}

// No change by default; a derived system sizes its particles here.
void TC_PARTICLE_SYSTEM::initParticle(TS_PARTICLE&) {}

// No change by default; a derived system steers its particles here.
void TC_PARTICLE_SYSTEM::stepParticle(TS_PARTICLE&) {}

}  // namespace TAV
