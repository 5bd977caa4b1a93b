// TS_PARTICLE: one point sprite of a particle system. It is a render point
// (position, size, colour, next link), so the renderer walks the system's
// list directly, plus the simulation fields and the link back.
#pragma once

#include "engine/render/ts_vertex.h"
#include "engine/runtime/ts_vector.h"

namespace TAV {

struct TS_PARTICLE : TS_RENDER_POINT {
    float life = 1.0f;      // 1 at birth, falling to 0 and below
    float lifetime = 2.0f;  // seconds
    TS_VECTOR3 velocity;    // pixels per second
    TS_PARTICLE* previous = nullptr;

    TS_PARTICLE* nextParticle() const { return static_cast<TS_PARTICLE*>(next); }
};

}  // namespace TAV
