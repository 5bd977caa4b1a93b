// The hook table: fixed global slots where the game plugs in, plus the two
// engine-wide values every subsystem shares (frameDelta and lastError).
#pragma once

#include <string>

#include "engine/runtime/error_text.h"
#include "engine/runtime/tc_callback.h"

namespace TAV {

extern TC_CALLBACK* onMain;
extern TC_CALLBACK* onStart;
extern TC_CALLBACK* onLoopBegin;
extern TC_CALLBACK* onUpdate;
extern TC_CALLBACK* onDraw;
extern TC_CALLBACK* onLoopEnd;
extern TC_CALLBACK* onClose;
extern TC_CALLBACK* onActivate;
extern TC_CALLBACK* onDeactivate;
extern TC_CALLBACK* onKeyDown;
extern TC_CALLBACK* onKeyUp;
extern TC_CALLBACK* onMouseMove;
extern TC_CALLBACK* onDeviceReset;
extern TC_CALLBACK* onError;
extern TC_CALLBACK* onResourceRelease;
extern TC_CALLBACK* onFrameStep;

// Seconds of the last frame, clamped to the frame timer's maximum step; the one
// time base of every animation, bot, particle and transition.
extern float frameDelta;

// The engine's last non-fatal error text, safe to use from any thread. Once
// start-up has run, every write of it is logged (log_file_sink.h).
extern ErrorText lastError;

// Records a non-fatal error: sets lastError (which logs it), then calls onError.
void reportError(const std::string& message);

}  // namespace TAV
