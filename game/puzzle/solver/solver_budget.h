// How much work the complete solver may do before it answers "unknown": a
// number of steps (search nodes and probes alike) and a time limit, so that
// no input keeps a caller waiting, however its clues are made.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace game::solver {

// Far more than any unique board the game or the public samples need.
inline constexpr int64_t kDefaultStepLimit = 20'000'000;
inline constexpr double kDefaultSecondsLimit = 60.0;

struct SolverLimits {
    int64_t steps = kDefaultStepLimit;
    double seconds = kDefaultSecondsLimit;
};

class SolverBudget {
public:
    explicit SolverBudget(SolverLimits limits);

    // Counts one step; false once the steps or the time have run out (and
    // from then on).
    bool spend();
    // Looks at the clock without counting a step (line solving calls it).
    bool stillHasTime();
    bool exhausted() const { return exhausted_; }
    double secondsLeft() const;
    int64_t stepsLeft() const { return std::max<int64_t>(0, limits_.steps - steps_); }
    int64_t steps() const { return steps_; }

private:
    using Clock = std::chrono::steady_clock;

    SolverLimits limits_;
    Clock::time_point deadline_;
    int64_t steps_ = 0;
    uint32_t sinceClock_ = 0;
    bool exhausted_ = false;
};

}  // namespace game::solver
