// The installed platform. Tools and tests that never install one get the
// headless platform on first use, so code that needs no window just works.
#include "engine/runtime/platform.h"

#include <atomic>
#include <mutex>

#include "engine/platform/headless_platform.h"

namespace TAV::platform {

namespace {

std::mutex installMutex;
std::unique_ptr<Platform> owned;
// Read on every tick from any thread; written only under installMutex.
std::atomic<Platform*> active{nullptr};

}  // namespace

Platform& current() {
    if (Platform* platform = active.load(std::memory_order_acquire)) {
        return *platform;
    }
    std::lock_guard lock(installMutex);
    if (owned == nullptr) {
        owned = std::make_unique<HeadlessPlatform>();
        active.store(owned.get(), std::memory_order_release);
    }
    return *owned;
}

void install(std::unique_ptr<Platform> platform) {
    std::lock_guard lock(installMutex);
    active.store(platform.get(), std::memory_order_release);
    owned = std::move(platform);
}

bool installed() {
    return active.load(std::memory_order_acquire) != nullptr;
}

}  // namespace TAV::platform
