// Renderer throughput: appending one quad to the batch on the recording
// device (the CPU cost every sprite pays), a frame of 10,000 quads of one
// texture and state on the recording device, and the same frame drawn by the
// OpenGL device on Mesa's llvmpipe (SDL's offscreen driver).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/headless_platform.h"
#include "engine/runtime/platform.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/tc_render.h"
#include "engine/render/tc_render_gl.h"
#include "engine/render/tc_render_recording.h"

namespace {

using namespace TAV;

constexpr int kFrameQuads = 10000;
constexpr TS_RENDER_STATE kSpriteState = 0x2432;
// Two triangles sharing the diagonal from corner 0 to corner 2 cover the quad.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

struct BenchQuad {
    TS_VERTEX vertices[4];
};

// An 8-by-8 square with texture coordinates running from 0 to 1 across it; quadAt(10, 10) spans 10
// to 18 on both axes.
BenchQuad quadAt(float x, float y) {
    BenchQuad quad;
    quad.vertices[0] = {{x, y, 0}, {}, TS_COLOR{}, 0, 0};
    quad.vertices[1] = {{x + 8, y, 0}, {}, TS_COLOR{}, 1, 0};
    quad.vertices[2] = {{x + 8, y + 8, 0}, {}, TS_COLOR{}, 1, 1};
    quad.vertices[3] = {{x, y + 8, 0}, {}, TS_COLOR{}, 0, 1};
    return quad;
}

// The same quad, texture and state are drawn 10,000 times within one frame.
void drawFrameOfQuads(TC_RENDER& device, const BenchQuad& quad) {
    device.beginFrame();
    for (int i = 0; i < kFrameQuads; ++i) {
        device.draw(quad.vertices, 4, kQuadIndices, 6, device.defaultTexture(), kSpriteState);
    }
    device.endFrame();
}

// The headless platform stays installed after this returns.
std::unique_ptr<TC_RENDER_RECORDING> openRecordingDevice() {
    platform::install(std::make_unique<platform::HeadlessPlatform>());
    auto device = std::make_unique<TC_RENDER_RECORDING>();
    device->init(nullptr, 0.1f, kFarPlaneDerived);
    return device;
}

void BM_RecordingAppendQuad(benchmark::State& state) {
    auto device = openRecordingDevice();
    const BenchQuad quad = quadAt(10, 10);
    // One frame stays open for every iteration, so each draw appends to the same batch; it is
    // closed only after the loop.
    device->beginFrame();
    for (auto _ : state) {
        device->draw(quad.vertices, 4, kQuadIndices, 6, device->defaultTexture(), kSpriteState);
    }
    device->endFrame();
    // One item per appended quad.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordingAppendQuad);

void BM_RecordingFrameOf10000Quads(benchmark::State& state) {
    auto device = openRecordingDevice();
    const BenchQuad quad = quadAt(10, 10);
    for (auto _ : state) {
        drawFrameOfQuads(*device, quad);
    }
    state.counters["flushes"] = device->statistics().flushes;
    state.counters["drawCalls"] = device->statistics().drawCalls;
}
BENCHMARK(BM_RecordingFrameOf10000Quads)->Unit(benchmark::kMillisecond);

void BM_GLFrameOf10000Quads(benchmark::State& state) {
    // An overwrite flag of 0 keeps any value already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("XDG_RUNTIME_DIR", "/tmp", 0);
    platform::install(platform::createSdlPlatform());
    platform::WindowMode mode;
    if (!platform::current().createWindow("bench_render", mode)) {
        state.SkipWithError("no window");
        return;
    }
    std::unique_ptr<TC_RENDER> device(createRenderDevice());
    // Skips when the created device is not the OpenGL one, or when init does not return 1.
    if (dynamic_cast<TC_RENDER_GL*>(device.get()) == nullptr || device->init(nullptr, 0.1f, kFarPlaneDerived) != 1) {
        state.SkipWithError("no OpenGL device");
        return;
    }
    const BenchQuad quad = quadAt(10, 10);
    for (auto _ : state) {
        drawFrameOfQuads(*device, quad);
    }
    state.counters["flushes"] = device->statistics().flushes;
    // The device is destroyed before the platform is uninstalled.
    device.reset();
    platform::install(nullptr);
}
BENCHMARK(BM_GLFrameOf10000Quads)->Unit(benchmark::kMillisecond);

}  // namespace
