// TC_GUI_IMAGE: a picture anchored by a hot spot that reports presses and
// releases over it (a release counts as a click without a press before it).
#pragma once

#include "engine/gui/controls/gui_quad_control.h"
#include "engine/gui/controls/tc_gui_object.h"
#include "engine/gui/controls/tc_hit_area.h"

namespace TAV {

class TC_GUI_IMAGE : public GuiQuadControl<TC_GUI_OBJECT> {
public:
    TC_GUI_IMAGE(int controlId, std::string textureName);

    TS_GUI_EVENT* onRelease() override;
    TS_GUI_EVENT* onPress() override;
    void draw() override;
    void setSize(int width, int height) override;
    void acquireResources() override;

    TC_HIT_AREA hitArea;
    int hotSpot = kHotSpotCenter;
    int requestedWidth = 0;
    int requestedHeight = 0;
};

}  // namespace TAV
