// TC_GUI_PANEL: one picture with the panel input rules.
#include "engine/gui/controls/tc_gui_panel.h"

namespace TAV {

TC_GUI_PANEL::TC_GUI_PANEL(int controlId, std::string textureName) : GuiQuadControl(controlId, std::move(textureName)) {
    kind = kGuiKindPanel;
}

void TC_GUI_PANEL::draw() {
    // Nothing is drawn until acquireResources builds the mesh.
    if (mesh != nullptr) {
        mesh->drawMesh();
    }
}

void TC_GUI_PANEL::setSize(int newWidth, int newHeight) {
    // The new size is stored before resizeMesh gets it together with the hit area.
    width = newWidth;
    height = newHeight;
    resizeMesh(hitArea, width, height, kHotSpotCenter);
}

void TC_GUI_PANEL::acquireResources() {
    // A true result from rebindPicture ends the call; otherwise the panel takes the picture's own
    // size, builds mesh and hit area, and marks itself built.
    if (rebindPicture()) {
        return;
    }
    const TS_POINT size = pictureSize();
    width = size.x;
    height = size.y;
    buildMesh(static_cast<float>(width), static_cast<float>(height), kHotSpotCenter);
    hitArea = TC_HIT_AREA(kHitRectangle, static_cast<float>(width), static_cast<float>(height), mesh->transform());
    built = true;
}

}  // namespace TAV
