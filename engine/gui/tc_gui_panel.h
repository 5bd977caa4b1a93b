// TC_GUI_PANEL: a picture that can be pressed, clicked and (when movable)
// dragged about; drawn whatever its visible flag.
#pragma once

#include <memory>

#include "engine/gui/gui_panel_base.h"
#include "engine/gui/gui_texture.h"

namespace TAV {

class TC_GUI_PANEL : public GuiPanelBase {
public:
    TC_GUI_PANEL(int controlId, std::string textureName);

    void draw() override;
    void setSize(int newWidth, int newHeight) override;
    float getWidth() const override;
    float getHeight() const override;
    TC_TEXTURE* getTexture() const override;
    void acquireResources() override;
    void releaseResources() override;

    std::unique_ptr<TC_MESH> mesh;

private:
    GuiTexture texture_;
};

}  // namespace TAV
