// TC_PARTICLE_SYSTEM_EX: a particle system whose particles change size over
// their life and are steered by two accelerations: radial along their own
// direction of flight, tangent sideways to it.
#pragma once

#include "engine/scene/tc_particle_system.h"

namespace TAV {

class TC_PARTICLE_SYSTEM_EX : public TC_PARTICLE_SYSTEM {
public:
    TC_PARTICLE_SYSTEM_EX() = default;
    TC_PARTICLE_SYSTEM_EX(const TC_PARTICLE_SYSTEM_EX& source) = default;
    TC_PARTICLE_SYSTEM_EX& operator=(const TC_PARTICLE_SYSTEM_EX&) = delete;

    float startSize = 0.0f;  // pixels at birth
    float endSize = 0.0f;    // pixels at the end of the lifetime
    float tangent = 0.0f;    // pixels per second squared
    float radial = 0.0f;     // pixels per second squared

protected:
    void initParticle(TS_PARTICLE& particle) override;
    void stepParticle(TS_PARTICLE& particle) override;
};

}  // namespace TAV
