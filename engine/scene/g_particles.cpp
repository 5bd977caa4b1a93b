// G_PARTICLES: construction, copying and the texture's reference.
#include "engine/scene/g_particles.h"

#include "engine/render/tc_mesh.h"
#include "engine/resources/tc_repository.h"
#include "engine/runtime/hooks.h"

namespace TAV {

G_PARTICLES::G_PARTICLES() {
    system_.startSize = kDefaultParticleStartSize;
    system_.endSize = kDefaultParticleEndSize;
}

G_PARTICLES::G_PARTICLES(const G_PARTICLES& source) : textureName_(source.textureName_), system_(source.system_) {
    // Sharing the source's texture without a reference of our own would hand
    // it back twice; take our own instead.
    if (!isDefaultTexture(system_.texture)) {
        system_.texture = rendererDefaultTexture();
        acquireTexture();
    }
}

G_PARTICLES::~G_PARTICLES() {
    releaseTexture();
}

int G_PARTICLES::acquireTexture() {
    if (!isDefaultTexture(system_.texture) || textureName_.empty()) {
        return 0;
    }
    TC_TEXTURE* loaded = tcREPOSITORY != nullptr ? tcREPOSITORY->getTexture(textureName_) : nullptr;
    if (isDefaultTexture(loaded)) {
        reportError("Particles: the texture \"" + textureName_ + "\" cannot be loaded");
        return -1;
    }
    system_.texture = loaded;
    system_.textureHeight = loaded->size().y;
    return 1;
}

void G_PARTICLES::releaseTexture() {
    if (isDefaultTexture(system_.texture)) {
        return;
    }
    if (tcREPOSITORY != nullptr) {
        tcREPOSITORY->releaseObject(system_.texture);
    }
    system_.texture = rendererDefaultTexture();
}

}  // namespace TAV
