// Scene costs per frame: updating and drawing a particle system of 8096 live
// particles on the recording device, and one update pass over 1000 bots.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/platform/headless_platform.h"
#include "engine/runtime/platform.h"
#include "engine/render/tc_render_recording.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_random.h"
#include "engine/runtime/ts_transform.h"
#include "engine/scene/tc_bot_list.h"
#include "engine/scene/tc_bot_move_on.h"
#include "engine/scene/tc_particle_system_ex.h"

namespace {

using namespace TAV;

constexpr int kLiveParticles = kDefaultMaxParticles;
constexpr int kBots = 1000;
constexpr float kFrameStep = 1.0f / 60.0f;

// A system holding kLiveParticles particles that never die, so every
// measured frame has the full count.
void fillSystem(TC_PARTICLE_SYSTEM_EX& system) {
    system.setFrequency(1.0e6f);
    system.particleTemplate.lifetime = 1.0e6f;
    system.spreadAngle = kTwoPi;
    system.area = {512.0f, 384.0f, 0.0f, 0.0f, 200.0f};
    system.radial = 5.0f;
    system.tangent = 5.0f;
    system.emitting = true;
    while (system.count() < kLiveParticles) {
        system.update();
    }
}

void BM_ParticleUpdateAndDraw(benchmark::State& state) {
    platform::install(std::make_unique<platform::HeadlessPlatform>());
    auto device = std::make_unique<TC_RENDER_RECORDING>();
    device->init(nullptr, 0.1f, kFarPlaneDerived);
    TC_RANDOM random(0);
    tcRANDOM = &random;
    frameDelta = kFrameStep;
    TC_PARTICLE_SYSTEM_EX system;
    fillSystem(system);
    for (auto _ : state) {
        device->beginFrame();
        system.update();
        system.draw();
        device->endFrame();
    }
    state.counters["particles"] = system.count();
    system.clear();
    tcRANDOM = nullptr;
    device.reset();
    platform::install(nullptr);
}
BENCHMARK(BM_ParticleUpdateAndDraw)->Unit(benchmark::kMicrosecond);

void BM_BotListUpdatePass(benchmark::State& state) {
    frameDelta = kFrameStep;
    TS_TRANSFORM target;
    TC_BOT_LIST list;
    for (int i = 0; i < kBots; ++i) {
        // Long moves, so no bot finishes while measured; alternate depths
        // make the first pass sort once and later passes stay sorted.
        auto* bot = new TC_BOT_MOVE_ON(1.0e6f, 0.0f, &target, 1.0f, 1.0f);
        bot->depth = static_cast<float>(i % 2);
        list.push(bot);
    }
    for (auto _ : state) {
        list.update();
    }
    state.counters["bots"] = static_cast<double>(list.size());
}
BENCHMARK(BM_BotListUpdatePass)->Unit(benchmark::kMicrosecond);

}  // namespace
