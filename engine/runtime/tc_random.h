// TC_RANDOM: the engine's 32-bit linear congruential generator. Seeded with 0
// at start-up, so every run draws the same sequence.
#pragma once

#include <cstdint>

namespace TAV {

class TC_RANDOM {
public:
    explicit TC_RANDOM(uint32_t seed = 0) : state_(seed) {}

    // A float in [lo, hi]; both ends are reachable.
    float nextFloat(float lo, float hi);
    // An int in [lo, hi); lo == hi gives lo without advancing.
    int nextInt(int lo, int hi);

    uint32_t state() const { return state_; }

private:
    void advance() { state_ = state_ * 1664525u + 1013904223u; }

    uint32_t state_;
};

extern TC_RANDOM* tcRANDOM;

}  // namespace TAV
