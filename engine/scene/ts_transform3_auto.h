// TS_TRANSFORM3_AUTO: a transform together with its position in fractions
// of the screen, so a window can place itself on any resolution. Windows
// move with it and sleep bots assign it whole.
#pragma once

#include "engine/runtime/ts_transform.h"
#include "engine/runtime/ts_vector.h"

namespace TAV {

struct TS_TRANSFORM3_AUTO {
    TS_TRANSFORM transform;
    TS_VECTOR2 relative;  // fractions of the screen's width and height
};

}  // namespace TAV
