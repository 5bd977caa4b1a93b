// ParticleList: an owning doubly linked list of particles, newest first.
// Copying a list gives an empty one: a copied particle system shares no
// particles with its source.
#pragma once

#include "engine/scene/ts_particle.h"

namespace TAV {

class ParticleList {
public:
    ParticleList() = default;
    ParticleList(const ParticleList&) {}
    ParticleList& operator=(const ParticleList&) = delete;
    ~ParticleList() { clear(); }

    // Takes ownership and puts the particle at the head.
    void pushFront(TS_PARTICLE* particle);
    // Unlinks the particle and hands ownership back to the caller.
    void unlink(TS_PARTICLE* particle);
    // Frees every particle.
    void clear();

    TS_PARTICLE* head() const { return head_; }
    int count() const { return count_; }

private:
    TS_PARTICLE* head_ = nullptr;
    int count_ = 0;
};

}  // namespace TAV
