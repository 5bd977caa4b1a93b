// TC_GUI_SLIDER13: the two-ended slider drawn from a texture of three cells:
// track, button (the knob) and end (the minus and plus buttons).
#pragma once

#include "engine/gui/controls/tc_baseslider.h"

namespace TAV {

class TC_GUI_SLIDER13 : public TC_BASESLIDER {
public:
    TC_GUI_SLIDER13(int controlId, TC_TEXTURE* texture, TS_VECTOR2 trackStart, TS_VECTOR2 trackEnd)
        : TC_BASESLIDER(controlId, texture, trackStart, trackEnd) {
        kind = kGuiKindSlider13;
    }

protected:
    int textureColumns() const override { return 3; }
    int partColumn(int part) const override { return part == kKnob ? 1 : 2; }
    int trackColumn() const override { return 0; }
};

}  // namespace TAV
