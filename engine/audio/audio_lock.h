// The state every sound shares with the pump thread: the one process-wide
// audio lock and the count of live OpenAL sources, capped at sixteen.
#pragma once

#include "engine/runtime/tc_thread.h"

namespace TAV {

inline constexpr int kMaxLiveSources = 16;

// The lock that serialises the pump thread and the main thread over every
// sound. It is recursive: the pump may play or stop a sound while holding it.
TC_LOCK& audioLock();

// Holds the audio lock for a scope: tried first without blocking, then waited on.
class AudioLockGuard {
public:
    AudioLockGuard();
    ~AudioLockGuard();
    AudioLockGuard(const AudioLockGuard&) = delete;
    AudioLockGuard& operator=(const AudioLockGuard&) = delete;
};

// Counts one more live source; false (nothing counted) when all are in use.
// Call under the audio lock.
bool claimSourceSlot();
// Uncounts a source that was deleted. Call under the audio lock.
void releaseSourceSlot();
int liveSourceCount();

}  // namespace TAV
