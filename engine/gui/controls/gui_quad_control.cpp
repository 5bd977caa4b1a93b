// GuiQuadControl: the shared mesh and texture handling, built for the three
// bases its controls sit on.
#include "engine/gui/controls/gui_quad_control.h"

#include "engine/gui/controls/gui_panel_base.h"
#include "engine/gui/controls/tc_gui_checkbox_interface.h"

namespace TAV {

// The texture is only named here; no reference is taken until rebindPicture.
template <class Base>
GuiQuadControl<Base>::GuiQuadControl(int controlId, std::string textureName)
    : Base(controlId), texture_(std::move(textureName)) {}

template <class Base>
float GuiQuadControl<Base>::getWidth() const {
    // Zero until a mesh is built.
    return builtWidth(mesh.get());
}

template <class Base>
float GuiQuadControl<Base>::getHeight() const {
    return builtHeight(mesh.get());
}

template <class Base>
TC_TEXTURE* GuiQuadControl<Base>::getTexture() const {
    return builtTexture(mesh.get());
}

template <class Base>
void GuiQuadControl<Base>::releaseResources() {
    // After the reference goes back, a built mesh keeps drawing with the default texture.
    releaseQuad(texture_, mesh.get());
}

template <class Base>
bool GuiQuadControl<Base>::rebindPicture() {
    // The reference is taken even with no mesh, so the buildMesh that follows uses the held
    // picture.
    return rebindQuad(texture_, mesh.get());
}

template <class Base>
void GuiQuadControl<Base>::buildMesh(float quadWidth, float quadHeight, int hotSpot) {
    // Replaces any earlier mesh; the quad hangs under the control's transform and so moves with
    // it.
    mesh = makeQuadMesh(texture_, quadWidth, quadHeight, &this->transform, hotSpot);
}

template <class Base>
void GuiQuadControl<Base>::buildStripMesh(int columns) {
    const TS_POINT size = pictureSize();
    // Integer division: a picture 130 wide with 2 columns gives frames 65 wide, and a 131 wide
    // picture gives 65 as well. columns must not be zero.
    buildMesh(static_cast<float>(size.x / columns), static_cast<float>(size.y), kHotSpotCenter);
}

template <class Base>
void GuiQuadControl<Base>::resizeMesh(TC_HIT_AREA& area, int quadWidth, int quadHeight, int hotSpot) {
    // Before the build neither the mesh nor the hit area changes.
    if (mesh == nullptr) {
        return;
    }
    mesh->resizeQuad(static_cast<float>(quadWidth), static_cast<float>(quadHeight));
    mesh->setHotSpot(hotSpot);
    area.setRectangle(static_cast<float>(quadWidth), static_cast<float>(quadHeight));
}

// The template is defined in this source file, so only these three bases can be used.
template class GuiQuadControl<TC_GUI_OBJECT>;
template class GuiQuadControl<TC_GUI_CHECKBOX_INTERFACE>;
template class GuiQuadControl<GuiPanelBase>;

}  // namespace TAV
