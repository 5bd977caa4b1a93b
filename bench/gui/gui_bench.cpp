// A form of 200 controls (20 panels holding 3 buttons, 3 images and 3 check
// boxes each) on the recording device: one update pass, one pointer-move
// pass and one draw of the whole form, with the draw calls and flushes of a
// frame as counters.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/gui/controls/tc_gui_button5.h"
#include "engine/gui/controls/tc_gui_checkbox5.h"
#include "engine/gui/controls/tc_gui_form.h"
#include "engine/gui/controls/tc_gui_image.h"
#include "engine/gui/controls/tc_gui_panel.h"
#include "engine/platform/headless_platform.h"
#include "engine/runtime/platform.h"
#include "engine/render/tc_render_recording.h"
#include "engine/runtime/tc_input.h"

namespace {

using namespace TAV;

// With five panels to a row, 20 panels make a grid of 5 columns and 4 rows.
constexpr int kPanels = 20;
constexpr int kKindsPerPanel = 3;
constexpr int kEachKind = 3;
constexpr float kSpacing = 40.0f;

// The platform is installed before the recording device is initialised, and the form acquires
// resources only after buildForm has attached every control.
struct GuiBenchWorld {
    GuiBenchWorld() {
        platform::install(std::make_unique<platform::HeadlessPlatform>());
        device = std::make_unique<TC_RENDER_RECORDING>();
        device->init(nullptr, 0.1f, kFarPlaneDerived);
        input = std::make_unique<TC_INPUT>();
        buildForm();
        form.acquireResources();
    }
    // The destructor body runs before the members are destroyed, so the platform is uninstalled
    // while form, input and device still exist.
    ~GuiBenchWorld() { platform::install(nullptr); }

    void buildForm() {
        // Each panel and control takes the next id, so ids run from 1 to 200 without repeats:
        // panel 0 gets 1, its nine controls get 2 to 10, and panel 1 gets 11.
        int nextId = 1;
        for (int p = 0; p < kPanels; ++p) {
            auto panel = std::make_unique<TC_GUI_PANEL>(nextId++, "panel");
            // Panel p sits at column p % 5 and row p / 5; for example, panel 7 is placed at (400,
            // 150).
            panel->setPosition(static_cast<float>(p % 5) * 200.0f, static_cast<float>(p / 5) * 150.0f, 0.0f);
            for (int i = 0; i < kEachKind; ++i) {
                // Inside a panel, column i sits at x = 0, 40 or 80, and each column stacks a
                // button at y 0, an image at 40 and a check box at 80.
                const float x = static_cast<float>(i) * kSpacing;
                auto button = std::make_unique<TC_GUI_BUTTON5>(nextId++, "button");
                button->setPosition(x, 0.0f, 0.0f);
                attachControl(*panel, std::move(button));
                auto image = std::make_unique<TC_GUI_IMAGE>(nextId++, "image");
                image->setPosition(x, kSpacing, 0.0f);
                attachControl(*panel, std::move(image));
                auto box = std::make_unique<TC_GUI_CHECKBOX5>(nextId++, "box");
                box->setPosition(x, 2.0f * kSpacing, 0.0f);
                attachControl(*panel, std::move(box));
            }
            attachControl(*form.root, std::move(panel));
        }
        // Called once, after all 200 controls are attached.
        form.rebuildDrawLevels();
    }

    std::unique_ptr<TC_RENDER_RECORDING> device;
    std::unique_ptr<TC_INPUT> input;
    TC_GUI_FORM form;
};

// The panel itself plus nine controls, times 20 panels: changing any constant fails the build
// unless the total stays 200.
static_assert(kPanels * (1 + kKindsPerPanel * kEachKind) == 200);

void BM_FormUpdatePass(benchmark::State& state) {
    GuiBenchWorld world;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.form.update());
    }
}
BENCHMARK(BM_FormUpdatePass)->Unit(benchmark::kMicrosecond);

void BM_FormPointerMovePass(benchmark::State& state) {
    GuiBenchWorld world;
    int step = 0;
    for (auto _ : state) {
        // x cycles through 0 to 999, and y advances once every seven steps, so step 15 moves the
        // pointer to (15, 2).
        world.input->mouseMove(step % 1000, (step / 7) % 700);
        ++step;
        benchmark::DoNotOptimize(world.form.pointerMove());
    }
}
BENCHMARK(BM_FormPointerMovePass)->Unit(benchmark::kMicrosecond);

void BM_FormDraw(benchmark::State& state) {
    GuiBenchWorld world;
    for (auto _ : state) {
        world.device->beginFrame();
        world.form.draw();
        world.device->endFrame();
    }
    state.counters["drawCalls"] = world.device->statistics().drawCalls;
    state.counters["flushes"] = world.device->statistics().flushes;
}
BENCHMARK(BM_FormDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
