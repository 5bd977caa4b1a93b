// Storage of the hook table and the engine-wide values.
#include "engine/runtime/hooks.h"

#include <cstdlib>

#include "engine/runtime/command_line.h"
#include "engine/runtime/exit_status.h"

namespace TAV {

namespace {

// Until the game installs its own handler, closing the window ends the process.
int closeProcessAtOnce(void*) {
    std::_Exit(shellExitStatus(kResultStartFailed));
}

TC_CALLBACK defaultCloseHandler{nullptr, "", &closeProcessAtOnce};

}  // namespace

TC_CALLBACK* onCommandLine = nullptr;
TC_CALLBACK* onMain = nullptr;
TC_CALLBACK* onStart = nullptr;
TC_CALLBACK* onLoopBegin = nullptr;
TC_CALLBACK* onUpdate = nullptr;
TC_CALLBACK* onDraw = nullptr;
TC_CALLBACK* onLoopEnd = nullptr;
TC_CALLBACK* onClose = &defaultCloseHandler;
TC_CALLBACK* onActivate = nullptr;
TC_CALLBACK* onDeactivate = nullptr;
TC_CALLBACK* onKeyDown = nullptr;
TC_CALLBACK* onKeyUp = nullptr;
TC_CALLBACK* onMouseMove = nullptr;
TC_CALLBACK* onDeviceReset = nullptr;
TC_CALLBACK* onError = nullptr;
TC_CALLBACK* onResourceRelease = nullptr;
TC_CALLBACK* onFrameStep = nullptr;

float frameDelta = 0.0f;
ErrorText lastError{"Created with Tavrine2 30.07.12"};

void reportError(const std::string& message) {
    lastError = message;
    callCallback(onError);
}

}  // namespace TAV
