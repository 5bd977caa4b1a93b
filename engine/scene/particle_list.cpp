// The particle list's links.
#include "engine/scene/particle_list.h"

namespace TAV {

void ParticleList::pushFront(TS_PARTICLE* particle) {
    // The particle must not already be in a list: its old links are overwritten, not unlinked.
    particle->previous = nullptr;
    particle->next = head_;
    if (head_ != nullptr) {
        head_->previous = particle;
    }
    head_ = particle;
    ++count_;
}

void ParticleList::unlink(TS_PARTICLE* particle) {
    TS_PARTICLE* following = particle->nextParticle();
    if (particle->previous != nullptr) {
        particle->previous->next = following;
    } else {
        // With no predecessor the particle is the head, so the head moves to its follower.
        head_ = following;
    }
    if (following != nullptr) {
        following->previous = particle->previous;
    }
    // Links are cleared so the returned particle holds no pointers into the list.
    particle->next = nullptr;
    particle->previous = nullptr;
    --count_;
}

void ParticleList::clear() {
    TS_PARTICLE* particle = head_;
    while (particle != nullptr) {
        // The follower is read before the delete frees the particle's links.
        TS_PARTICLE* following = particle->nextParticle();
        delete particle;
        particle = following;
    }
    head_ = nullptr;
    count_ = 0;
}

}  // namespace TAV
