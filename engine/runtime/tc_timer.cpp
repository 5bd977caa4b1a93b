// The timer's tick arithmetic: unsigned differences survive the 49.7-day wrap
// of the 32-bit millisecond count.
#include "engine/runtime/tc_timer.h"

#include <utility>

#include "engine/runtime/platform.h"

namespace TAV {

TC_TIMER* tcFRAME_TIMER = nullptr;

MillisecondClock platformClock() {
    return [] { return platform::current().ticks(); };
}

TC_TIMER::TC_TIMER(MillisecondClock clock, float* output) : clock_(std::move(clock)), output_(output) {
    start_ = current_ = previous_ = clock_();
}

float TC_TIMER::tick() {
    current_ = clock_();
    const uint32_t elapsedMs = current_ - previous_;
    previous_ = current_;
    step_ = static_cast<float>(elapsedMs) / 1000.0f;
    if (maximumStep_ != 0.0f && step_ > maximumStep_) {
        step_ = maximumStep_;
    }
    if (output_ != nullptr) {
        *output_ = step_;
    }
    total_ += step_;
    return step_;
}

}  // namespace TAV
