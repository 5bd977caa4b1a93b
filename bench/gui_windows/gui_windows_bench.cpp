// Window routing cost: one pointer move routed by the window manager down
// through open windows of 16 five-frame buttons each (the buttons hit-test
// the pointer; none is under it, so every window passes the move on), on the
// headless platform and the recording device.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/gui/windows/g_window_manager.h"
#include "engine/gui/windows/g_window_simple.h"
#include "engine/platform/headless_platform.h"
#include "engine/runtime/platform.h"
#include "engine/render/tc_render_recording.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_input.h"

namespace {

using namespace TAV;

constexpr int kButtonsPerWindow = 16;
constexpr int kSettleFrames = 3;
constexpr float kFrameStep = 1.0f / 60.0f;

std::string windowDescription(int index) {
    std::string text =
        "<G_WINDOW_SIMPLE _name='w" + std::to_string(index) + "' _layer='" + std::to_string(index % 3) + "'><GUI>";
    for (int button = 0; button < kButtonsPerWindow; ++button) {
        text += "<BUTTON5 ID='" + std::to_string(button + 1) + "' TEXTURE='button.png'><POSITION>" +
                std::to_string(40 * button) + " 100</POSITION></BUTTON5>";
    }
    return text + "</GUI></G_WINDOW_SIMPLE>";
}

void openWindows(G_WINDOW_MANAGER& manager, int count) {
    for (int index = 0; index < count; ++index) {
        pugi::xml_document document;
        document.load_string(windowDescription(index).c_str());
        manager.add(std::make_unique<G_WINDOW_SIMPLE>(document.document_element()));
        manager.open(std::string("w").append(std::to_string(index)), true);
    }
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        manager.update();
    }
}

void BM_RoutePointerMove(benchmark::State& state) {
    platform::install(std::make_unique<platform::HeadlessPlatform>());
    {
        TC_RENDER_RECORDING device;
        device.init(nullptr, 0.1f, kFarPlaneDerived);
        TC_INPUT input;
        frameDelta = kFrameStep;
        G_WINDOW_MANAGER manager;
        openWindows(manager, static_cast<int>(state.range(0)));
        int step = 0;
        for (auto _ : state) {
            input.mouseMove(700 + (step & 1), 600);
            ++step;
            benchmark::DoNotOptimize(manager.pointerMove());
        }
        state.SetItemsProcessed(state.iterations());
        frameDelta = 0.0f;
    }
    platform::install(nullptr);
}
BENCHMARK(BM_RoutePointerMove)->Arg(1)->Arg(10);

}  // namespace
