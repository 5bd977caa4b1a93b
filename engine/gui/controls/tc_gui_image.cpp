// TC_GUI_IMAGE: sizing, anchoring and the press and release answers.
#include "engine/gui/controls/tc_gui_image.h"

namespace TAV {

TC_GUI_IMAGE::TC_GUI_IMAGE(int controlId, std::string textureName) : GuiQuadControl(controlId, std::move(textureName)) {
    kind = kGuiKindImage;
}

TS_GUI_EVENT* TC_GUI_IMAGE::onPress() {
    // Press and release each test the hit area on their own; no press state links them.
    if (mesh == nullptr || !hitArea.contains(pointerX, pointerY)) {
        return nullptr;
    }
    return emit(kGuiEventPressed);
}

TS_GUI_EVENT* TC_GUI_IMAGE::onRelease() {
    if (mesh == nullptr || !hitArea.contains(pointerX, pointerY)) {
        return nullptr;
    }
    return emit(kGuiEventClicked);
}

void TC_GUI_IMAGE::draw() {
    if (mesh != nullptr && visible) {
        mesh->drawMesh();
    }
}

void TC_GUI_IMAGE::setSize(int width, int height) {
    // The requested size is kept so that a later acquireResources rebuilds the mesh at this size.
    requestedWidth = width;
    requestedHeight = height;
    resizeMesh(hitArea, width, height, hotSpot);
}

void TC_GUI_IMAGE::acquireResources() {
    if (rebindPicture()) {
        return;
    }
    TS_POINT size = pictureSize();
    // Both dimensions must be nonzero; if either is zero, the picture's own size is used for both.
    if (requestedWidth != 0 && requestedHeight != 0) {
        size = {requestedWidth, requestedHeight};
    }
    buildMesh(static_cast<float>(size.x), static_cast<float>(size.y), hotSpot);
    hitArea = quadHitArea(*mesh);
}

}  // namespace TAV
