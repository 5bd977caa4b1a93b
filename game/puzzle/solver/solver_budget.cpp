// The budget's counters; the clock is read once every few hundred calls,
// which is cheap next to the line solving done between them.
#include "game/puzzle/solver/solver_budget.h"

#include <algorithm>

namespace game::solver {

namespace {

constexpr uint32_t kCallsPerClockRead = 256;
// A longer limit would overflow the clock's arithmetic; it is "no limit" anyway.
constexpr double kLongestSeconds = 1e6;

std::chrono::steady_clock::duration durationOf(double seconds) {
    const double bounded = std::min(std::max(seconds, 0.0), kLongestSeconds);
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(bounded));
}

}  // namespace

SolverBudget::SolverBudget(SolverLimits limits)
    : limits_(limits), deadline_(Clock::now() + durationOf(limits.seconds)) {}

bool SolverBudget::spend() {
    if (++steps_ > limits_.steps)
        exhausted_ = true;
    return stillHasTime();
}

bool SolverBudget::stillHasTime() {
    if (!exhausted_ && ++sinceClock_ >= kCallsPerClockRead) {
        sinceClock_ = 0;
        exhausted_ = Clock::now() >= deadline_;
    }
    return !exhausted_;
}

double SolverBudget::secondsLeft() const {
    return std::max(0.0, std::chrono::duration<double>(deadline_ - Clock::now()).count());
}

}  // namespace game::solver
