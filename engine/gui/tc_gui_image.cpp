// TC_GUI_IMAGE: sizing, anchoring and the press and release answers.
#include "engine/gui/tc_gui_image.h"

namespace TAV {

TC_GUI_IMAGE::TC_GUI_IMAGE(int controlId, std::string textureName)
    : TC_GUI_OBJECT(controlId), texture_(std::move(textureName)) {
    kind = kGuiKindImage;
}

// No press state is kept: both press and release emit their event whenever the pointer is over the
// picture.
TS_GUI_EVENT* TC_GUI_IMAGE::onPress() {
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

// The size is stored before the mesh check, so a size set before acquireResources is used when the
// mesh is first built.
void TC_GUI_IMAGE::setSize(int width, int height) {
    requestedWidth = width;
    requestedHeight = height;
    if (mesh == nullptr) {
        return;
    }
    mesh->resizeQuad(static_cast<float>(width), static_cast<float>(height));
    mesh->setHotSpot(hotSpot);
    hitArea.setRectangle(static_cast<float>(width), static_cast<float>(height));
}

float TC_GUI_IMAGE::getWidth() const {
    return mesh != nullptr ? mesh->quadWidth() : 0.0f;
}

float TC_GUI_IMAGE::getHeight() const {
    return mesh != nullptr ? mesh->quadHeight() : 0.0f;
}

TC_TEXTURE* TC_GUI_IMAGE::getTexture() const {
    return mesh != nullptr ? mesh->texture() : nullptr;
}

void TC_GUI_IMAGE::acquireResources() {
    TC_TEXTURE* picture = texture_.acquire();
    if (mesh != nullptr) {
        mesh->setMeshTexture(picture);
        return;
    }
    TS_POINT size = texture_.size();
    // The requested size wins only if both sides are nonzero. A request of 200 by 0 falls back to
    // the texture's own size for both sides.
    if (requestedWidth != 0 && requestedHeight != 0) {
        size = {requestedWidth, requestedHeight};
    }
    mesh = std::make_unique<TC_MESH>();
    // Uses the `hotSpot` field instead of the centre, so the image's anchor is whatever was set
    // before the first build.
    buildQuad(*mesh, picture, static_cast<float>(size.x), static_cast<float>(size.y), &transform, hotSpot);
    hitArea = TC_HIT_AREA(kHitRectangle, mesh->quadWidth(), mesh->quadHeight(), mesh->transform());
}

void TC_GUI_IMAGE::releaseResources() {
    texture_.release();
    if (mesh != nullptr) {
        mesh->setMeshTexture(rendererDefaultTexture());
    }
}

}  // namespace TAV
