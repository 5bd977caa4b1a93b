// The game's entry hooks: onMain starts the engine and runs the frame loop;
// onStart sets the pacing; onClose ends the loop; onLoopEnd shuts down.
#include "engine/render/tc_render.h"
#include "engine/runtime/exit_status.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_game.h"
#include "engine/runtime/tc_game_service_one.h"
#include "engine/runtime/tc_window.h"

namespace game {

namespace {

using namespace TAV;

constexpr float kMaximumFrameStep = 1.0f / 30.0f;
constexpr int kRatePerSecond = 60;
constexpr TS_COLOR kClearGrey{0xFF444444u};
constexpr const char* kWindowTitle = "Picture Cross";

int handleStart(void*) {
    tcGAME->updateRateLimit = kRatePerSecond;
    tcGAME->drawRateLimit = kRatePerSecond;
    tcFRAME_TIMER->setMaximumStep(kMaximumFrameStep);
    tcWINDOW->setTitle(kWindowTitle);
    return 1;
}

int handleClose(void*) {
    tcGAME->running = false;
    return 1;
}

void unregisterHooks() {
    for (TC_CALLBACK** hook : {&onStart, &onClose, &onLoopEnd}) {
        delete *hook;
        *hook = nullptr;
    }
}

int handleLoopEnd(void*) {
    fShutdown();
    unregisterHooks();
    return 1;
}

int handleMain(void*) {
    tcGAME = TC_GAME::fGetGame();
    onStart = createCallback(&handleStart);
    onClose = createCallback(&handleClose);
    onLoopEnd = createCallback(&handleLoopEnd);
    if (TC_GAME_SERVICE_ONE::start("") < 0) {
        return kResultStartFailed;
    }
    tcRENDER->setClearColor(kClearGrey);
    TC_GAME_SERVICE_ONE::run();
    return kResultNormalRun;
}

// Registered before main runs, as the engine's process entry expects.
const bool registered = [] {
    onMain = createCallback(&handleMain);
    return true;
}();

}  // namespace

}  // namespace game
