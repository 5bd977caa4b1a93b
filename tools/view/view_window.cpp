// The window mode of picture-cross-view: builds the described window with
// the engine's window classes, opens it through a window manager, runs its
// frames at 60 a second (typing into it on the way) and draws the last one.
#include "tools/view/view_window.h"

#include <cmath>

#include "engine/gui/windows/g_window_placement.h"
#include "engine/resources/repository_document.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_input.h"
#include "tools/view/view_scene.h"

namespace view {

namespace {

using namespace TAV;

constexpr float kFrameStep = 1.0f / 60.0f;
// A way in that has not ended after a minute never will.
constexpr int kMostFramesComingIn = 60 * 60;

void runFrames(G_WINDOW_MANAGER& manager, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        tcINPUT->endUpdate();
        manager.update();
    }
}

// The window reports itself shown a frame or two before its move bot lands
// on the rest position; the picture waits for the landing as well.
bool comingIn(const G_WINDOW& window) {
    return window.busy || !window.transitionBots.empty();
}

// Runs frames until the way in has ended; how many it took, or -1.
int runWhileComingIn(G_WINDOW_MANAGER& manager, const G_WINDOW& window) {
    int frames = 0;
    for (; comingIn(window) && frames < kMostFramesComingIn; ++frames) {
        runFrames(manager, 1);
    }
    return comingIn(window) ? -1 : frames;
}

std::string runWindow(G_WINDOW_MANAGER& manager, G_WINDOW& window, const ViewOptions& options) {
    if (options.progress >= 0.0f) {
        showFraction(window, options.progress);
    }
    int framesRun = 0;
    if (!options.secondsGiven || !options.typed.empty()) {
        framesRun = runWhileComingIn(manager, window);
        if (framesRun < 0) {
            return "the way in of " + options.description + " never ends";
        }
    }
    if (!options.typed.empty() && !typeIntoFirstLineBox(manager, window, options.typed)) {
        return options.description + " has no line box to type into";
    }
    if (options.secondsGiven) {
        runFrames(manager, static_cast<int>(std::lround(options.seconds / kFrameStep)) - framesRun);
    }
    return {};
}

}  // namespace

std::string drawWindow(const ViewOptions& options, std::vector<std::string>& defaultTextured) {
    const RepositoryDocument document(options.description);
    if (!document.loaded()) {
        return "no description " + options.description;
    }
    TC_INPUT input;
    windowScreenSize = {kScreenWidth, kScreenHeight};
    frameDelta = kFrameStep;
    G_WINDOW_MANAGER manager;
    manager.factory = makeEngineWindow;
    const pugi::xml_node description = document.root();
    G_WINDOW* window = manager.add(makeEngineWindow(description));
    if (window == nullptr) {
        return options.description + " is no window of the engine's classes (its \"_type\")";
    }
    manager.open(window->name, false);
    if (options.checkTextures) {
        defaultTextured = findDefaultTextures(*window, description);
    }
    if (std::string complaint = runWindow(manager, *window, options); !complaint.empty()) {
        return complaint;
    }
    return drawFrame(options.out, [&] { manager.draw(); });
}

}  // namespace view
