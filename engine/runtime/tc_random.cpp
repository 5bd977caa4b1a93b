// The generator's two draws.
#include "engine/runtime/tc_random.h"

namespace TAV {

TC_RANDOM* tcRANDOM = nullptr;

float TC_RANDOM::nextFloat(float lo, float hi) {
    advance();
    // The top 16 bits give 0..65535; dividing by 65535 maps 65535 exactly to hi.
    const uint32_t unit = state_ >> 16;
    return lo + static_cast<float>(unit) * (1.0f / 65535.0f) * (hi - lo);
}

int TC_RANDOM::nextInt(int lo, int hi) {
    if (lo == hi) {
        return lo;
    }
    advance();
    const int64_t span = static_cast<int64_t>(hi) - lo;
    // For lo 3 and hi 7, span is 4 and the low 31 bits modulo 4 give 0..3, so the result is 3..6.
    return static_cast<int>(lo + static_cast<int64_t>(state_ & 0x7FFFFFFFu) % span);
}

}  // namespace TAV
