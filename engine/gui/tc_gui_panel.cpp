// TC_GUI_PANEL: one picture with the panel input rules.
#include "engine/gui/tc_gui_panel.h"

namespace TAV {

TC_GUI_PANEL::TC_GUI_PANEL(int controlId, std::string textureName)
    : GuiPanelBase(controlId), texture_(std::move(textureName)) {
    kind = kGuiKindPanel;
}

// Draws whatever the visible flag says; only the missing mesh stops it.
void TC_GUI_PANEL::draw() {
    if (mesh != nullptr) {
        mesh->drawMesh();
    }
}

// Without a mesh, only the fields change, and the first acquireResources then overwrites them with
// the texture's size.
void TC_GUI_PANEL::setSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    if (mesh == nullptr) {
        return;
    }
    mesh->resizeQuad(static_cast<float>(width), static_cast<float>(height));
    mesh->setHotSpot(kHotSpotCenter);
    hitArea.setRectangle(static_cast<float>(width), static_cast<float>(height));
}

float TC_GUI_PANEL::getWidth() const {
    return mesh != nullptr ? mesh->quadWidth() : 0.0f;
}

float TC_GUI_PANEL::getHeight() const {
    return mesh != nullptr ? mesh->quadHeight() : 0.0f;
}

TC_TEXTURE* TC_GUI_PANEL::getTexture() const {
    return mesh != nullptr ? mesh->texture() : nullptr;
}

void TC_GUI_PANEL::acquireResources() {
    TC_TEXTURE* picture = texture_.acquire();
    if (mesh != nullptr) {
        mesh->setMeshTexture(picture);
        return;
    }
    // The panel's size is taken from the texture, replacing any size stored earlier.
    const TS_POINT size = texture_.size();
    width = size.x;
    height = size.y;
    mesh = std::make_unique<TC_MESH>();
    buildQuad(*mesh, picture, static_cast<float>(width), static_cast<float>(height), &transform, kHotSpotCenter);
    // The hit area uses the same width and height as the quad, tied to the mesh's transform.
    hitArea = TC_HIT_AREA(kHitRectangle, static_cast<float>(width), static_cast<float>(height), mesh->transform());
    // Set only when the mesh is first built, not on a later reacquire.
    built = true;
}

void TC_GUI_PANEL::releaseResources() {
    texture_.release();
    if (mesh != nullptr) {
        mesh->setMeshTexture(rendererDefaultTexture());
    }
}

}  // namespace TAV
