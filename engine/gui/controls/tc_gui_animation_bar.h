// TC_GUI_ANIMATION_BAR: progress shown as one frame of a frame grid, the
// frame chosen by the fraction. Its texture is resolved when it is read.
#pragma once

#include "engine/gui/controls/gui_texture.h"
#include "engine/gui/controls/tc_baseprogress.h"

namespace TAV {

class TC_GUI_ANIMATION_BAR : public TC_BASEPROGRESS {
public:
    // Takes over one repository reference of the texture.
    TC_GUI_ANIMATION_BAR(int controlId, TC_TEXTURE* texture, int columns, int rows, int frames);
    ~TC_GUI_ANIMATION_BAR() override;

    void refresh() override;
    void draw() override { mesh.drawMesh(); }
    void setSize(int width, int height) override;
    float getWidth() const override { return mesh.quadWidth(); }
    float getHeight() const override { return mesh.quadHeight(); }
    TC_TEXTURE* getTexture() const override { return mesh.texture(); }

    TC_MESH mesh;
    int columns;
    int rows;
    int frames;

private:
    TC_TEXTURE* texture_;
};

}  // namespace TAV
