// TC_GUI_PANEL: a picture that can be pressed, clicked and (when movable)
// dragged about; drawn whatever its visible flag.
#pragma once

#include "engine/gui/controls/gui_panel_base.h"
#include "engine/gui/controls/gui_quad_control.h"

namespace TAV {

class TC_GUI_PANEL : public GuiQuadControl<GuiPanelBase> {
public:
    TC_GUI_PANEL(int controlId, std::string textureName);

    void draw() override;
    void setSize(int newWidth, int newHeight) override;
    void acquireResources() override;
};

}  // namespace TAV
