// The process-wide audio lock and the live-source count.
#include "engine/audio/audio_lock.h"

#include <atomic>

namespace TAV {

namespace {

// Changed only under the audio lock; atomic so that readers outside it
// (tests, diagnostics) see a whole value.
std::atomic<int> liveSources{0};

}  // namespace

TC_LOCK& audioLock() {
    static TC_LOCK lock;
    return lock;
}

AudioLockGuard::AudioLockGuard() {
    if (!audioLock().tryEnter()) {
        audioLock().enter();
    }
}

AudioLockGuard::~AudioLockGuard() {
    audioLock().leave();
}

bool claimSourceSlot() {
    if (liveSources.load() >= kMaxLiveSources) {
        return false;
    }
    liveSources.fetch_add(1);
    return true;
}

void releaseSourceSlot() {
    if (liveSources.load() > 0) {
        liveSources.fetch_sub(1);
    }
}

int liveSourceCount() {
    return liveSources.load();
}

}  // namespace TAV
