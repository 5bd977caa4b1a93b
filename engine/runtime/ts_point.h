// TS_POINT: an integer pair for sizes (width, height) and whole-pixel positions.
#pragma once

#include <cstdint>

namespace TAV {

struct TS_POINT {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const TS_POINT&, const TS_POINT&) = default;
};

}  // namespace TAV
