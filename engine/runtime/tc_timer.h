// TC_TIMER: seconds between ticks of a millisecond clock, with an optional
// maximum step and an output float (the frame timer writes frameDelta).
#pragma once

#include <cstdint>
#include <functional>

namespace TAV {

// A wrapping 32-bit millisecond tick count. The default reads the platform's
// clock; tests pass a virtual one.
using MillisecondClock = std::function<uint32_t()>;
MillisecondClock platformClock();

class TC_TIMER {
public:
    explicit TC_TIMER(MillisecondClock clock = platformClock(), float* output = nullptr);

    // Seconds since the previous tick, clamped to the maximum step when one is
    // set; written to the output and added to the total.
    float tick();

    // The current time of the last tick, in seconds.
    double currentSeconds() const { return current_ / 1000.0; }
    float total() const { return total_; }
    float step() const { return step_; }
    float maximumStep() const { return maximumStep_; }
    void setMaximumStep(float seconds) { maximumStep_ = seconds; }
    void setOutput(float* output) { output_ = output; }

private:
    MillisecondClock clock_;
    float* output_;
    uint32_t start_;
    uint32_t current_;
    uint32_t previous_;
    float total_ = 0.0f;
    float step_ = 0.0f;
    float maximumStep_ = 0.0f;
};

// The frame timer created by start-up; it writes frameDelta.
extern TC_TIMER* tcFRAME_TIMER;

}  // namespace TAV
