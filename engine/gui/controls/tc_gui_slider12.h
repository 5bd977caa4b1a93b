// TC_GUI_SLIDER12: the two-ended slider drawn from a texture of two cells,
// the track panel and the button (knob and both ends).
#pragma once

#include "engine/gui/controls/tc_baseslider.h"

namespace TAV {

class TC_GUI_SLIDER12 : public TC_BASESLIDER {
public:
    using TC_BASESLIDER::TC_BASESLIDER;

protected:
    int textureColumns() const override { return 2; }
    int partColumn(int) const override { return 1; }
    int trackColumn() const override { return 0; }
};

}  // namespace TAV
