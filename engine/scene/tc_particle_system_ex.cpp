// Sizing and steering of the extended particle system.
#include "engine/scene/tc_particle_system_ex.h"

#include "engine/runtime/hooks.h"

namespace TAV {

void TC_PARTICLE_SYSTEM_EX::initParticle(TS_PARTICLE& particle) {
    particle.size = startSize;
}

void TC_PARTICLE_SYSTEM_EX::stepParticle(TS_PARTICLE& particle) {
    // Size changes by (endSize - startSize) over the lifetime: 10 to 30 over 2 seconds adds 10 a
    // second.
    particle.size += (endSize - startSize) * frameDelta / particle.lifetime;
    TS_VECTOR3 heading = particle.velocity;
    // With a unit heading, radial and tangent are pure accelerations, whatever the particle's
    // speed.
    heading.normalise();
    particle.velocity += heading * (radial * frameDelta);
    particle.velocity += perpendicular(heading) * (tangent * frameDelta);
}

}  // namespace TAV
