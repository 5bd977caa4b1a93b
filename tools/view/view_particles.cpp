// The particle mode of picture-cross-view: reads a particle description,
// lets it emit for a given number of seconds of simulated time at 60 frames
// a second, and draws the particles alive at that moment.
#include <cmath>

#include "engine/render/tc_render.h"
#include "engine/resources/repository_document.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_random.h"
#include "engine/scene/g_particles.h"
#include "tools/view/view_scene.h"

namespace view {

namespace {

using namespace TAV;

constexpr float kSimulatedFrameStep = 1.0f / 60.0f;

int simulatedFrames(float seconds) {
    return static_cast<int>(std::lround(seconds / kSimulatedFrameStep));
}

}  // namespace

std::string drawParticles(const ViewOptions& options) {
    const RepositoryDocument document(options.description);
    if (!document.loaded()) {
        return "no description " + options.description;
    }
    G_PARTICLES particles;
    if (particles.load(document.root()) != 1) {
        return "the particle description " + options.description + " is not sound: " + lastError;
    }
    particles.acquireTexture();
    TC_RANDOM random(0);  // every run of the tool draws the same picture
    TC_RANDOM* const previousRandom = tcRANDOM;
    tcRANDOM = &random;
    frameDelta = kSimulatedFrameStep;
    TC_PARTICLE_SYSTEM_EX& system = particles.system();
    system.emitting = true;
    for (int frame = simulatedFrames(options.seconds); frame > 0; --frame) {
        system.update();
    }
    tcRANDOM = previousRandom;
    return drawFrame(options.out, [&system] { system.draw(); });
}

}  // namespace view
