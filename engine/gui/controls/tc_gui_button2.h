// TC_GUI_BUTTON2: a two-frame button (up, down) driven by its update: it
// goes down on a press over it and reports the click when the button is
// released or the pointer leaves it.
#pragma once

#include "engine/gui/controls/gui_quad_control.h"
#include "engine/gui/controls/tc_gui_object.h"
#include "engine/gui/controls/tc_hit_area.h"

namespace TAV {

class TC_GUI_BUTTON2 : public GuiQuadControl<TC_GUI_OBJECT> {
public:
    static constexpr int kUp = 0;
    static constexpr int kDown = 2;

    TC_GUI_BUTTON2(int controlId, std::string textureName);

    TS_GUI_EVENT* update() override;
    void draw() override;
    void acquireResources() override;

    int pressed = kUp;
    TC_HIT_AREA hitArea;
};

}  // namespace TAV
