// GuiQuadControl: a control drawn as one quad cut from a strip picture
// (frames side by side). It owns the mesh and the texture reference and
// answers size, texture and release, so each control keeps only its frames
// and input. Base is the control's place under TC_GUI_OBJECT; nothing is
// added to the virtual operations.
#pragma once

#include <memory>
#include <string>

#include "engine/gui/controls/gui_texture.h"

namespace TAV {

template <class Base>
class GuiQuadControl : public Base {
public:
    GuiQuadControl(int controlId, std::string textureName);

    float getWidth() const override;
    float getHeight() const override;
    TC_TEXTURE* getTexture() const override;
    void releaseResources() override;

    std::unique_ptr<TC_MESH> mesh;

protected:
    // Takes the texture reference. A built mesh gets it back (true); else
    // the mesh is still to be built.
    bool rebindPicture();
    TS_POINT pictureSize() const { return texture_.size(); }
    void buildMesh(float quadWidth, float quadHeight, int hotSpot);
    // One of `columns` frames of the picture, anchored at its centre.
    void buildStripMesh(int columns);
    // Mesh and hit area to the new size; nothing before the build.
    void resizeMesh(TC_HIT_AREA& area, int quadWidth, int quadHeight, int hotSpot);

private:
    GuiTexture texture_;
};

}  // namespace TAV
