// Raising the calling thread to the highest priority the process may use
// (the audio pump must not starve behind the frame loop). Declared for the
// runtime's threads; engine/platform implements it.
#pragma once

namespace TAV::platform {

// Tries real-time FIFO scheduling at its highest level, then at the level the
// real-time limit allows, then the lowest nice value allowed. An unprivileged
// process usually gets only what it already has; that is not an error.
void raiseCurrentThreadPriority();

}  // namespace TAV::platform
