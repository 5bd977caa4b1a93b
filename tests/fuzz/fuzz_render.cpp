// The fuzz targets' recording render device.
#include "tests/fuzz/fuzz_render.h"

#include <memory>

#include "engine/platform/headless_platform.h"
#include "engine/runtime/platform.h"
#include "engine/render/tc_render.h"
#include "engine/render/tc_render_recording.h"
#include "engine/render/texture_kind_handler.h"

namespace fuzz {

namespace {

constexpr float kNearPlane = 0.1f;

// Lives until the process ends: libFuzzer never returns to tear it down.
TAV::TC_RENDER* recordingDevice() {
    static TAV::TC_RENDER* device = [] {
        TAV::platform::install(std::make_unique<TAV::platform::HeadlessPlatform>());
        auto* made = new TAV::TC_RENDER_RECORDING();
        made->init(nullptr, kNearPlane, TAV::kFarPlaneDerived);
        return made;
    }();
    return device;
}

}  // namespace

void useRecordingDevice(TAV::TC_REPOSITORY& repository) {
    recordingDevice();
    repository.setKindHandler(TAV::ResourceKind::Texture, TAV::textureKindHandler());
}

}  // namespace fuzz
