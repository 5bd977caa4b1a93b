// TC_GUI_PROGRESS_BAR: a frame with a fill growing from its left edge; the
// texture holds the frame and the fill side by side.
#pragma once

#include <memory>

#include "engine/gui/controls/gui_texture.h"
#include "engine/gui/controls/tc_baseprogress.h"

namespace TAV {

class TC_GUI_PROGRESS_BAR : public TC_BASEPROGRESS {
public:
    TC_GUI_PROGRESS_BAR(int controlId, std::string textureName);

    void refresh() override;
    void draw() override;
    void setSize(int width, int height) override;
    float getWidth() const override { return backMesh != nullptr ? backMesh->quadWidth() : 0.0f; }
    float getHeight() const override { return backMesh != nullptr ? backMesh->quadHeight() : 0.0f; }
    TC_TEXTURE* getTexture() const override { return backMesh != nullptr ? backMesh->texture() : nullptr; }
    void acquireResources() override;
    void releaseResources() override;

    std::unique_ptr<TC_MESH> backMesh;
    std::unique_ptr<TC_MESH> fillMesh;

private:
    GuiTexture texture_;
};

}  // namespace TAV
