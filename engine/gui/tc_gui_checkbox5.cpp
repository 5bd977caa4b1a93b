// TC_GUI_CHECKBOX5: hover, press and toggle on release.
#include "engine/gui/tc_gui_checkbox5.h"

namespace TAV {

namespace {

constexpr int kFrameColumns = 5;
// One fifth of the texture width, truncated to whole pixels: a 250-pixel-wide texture gives a
// 50-pixel-wide quad.
constexpr float kFrameWidthShare = 0.2f;

}  // namespace

TC_GUI_CHECKBOX5::TC_GUI_CHECKBOX5(int controlId, std::string textureName)
    : TC_GUI_CHECKBOX_INTERFACE(controlId), texture_(std::move(textureName)) {
    kind = kGuiKindCheckBox;
}

// Changes only the cell on display and leaves `state` alone, which lets draw show two different
// frames in one call.
void TC_GUI_CHECKBOX5::showFrame(int frame) {
    if (mesh != nullptr) {
        mesh->selectCell(kFrameColumns, 1, frame);
    }
}

void TC_GUI_CHECKBOX5::setState(int newState) {
    state = newState;
    showFrame(state);
}

// Inside the area, a checked box keeps its state and only records the hover in `checkedHover`,
// which draw shows as an underlay. An unchecked box becomes hovered. The hovered and pressing
// states return null here.
TS_GUI_EVENT* TC_GUI_CHECKBOX5::onPointerMove() {
    if (mesh == nullptr) {
        return nullptr;
    }
    if (!hitArea.contains(pointerX, pointerY)) {
        return pointerOutside();
    }
    if (state == kCheckBoxChecked) {
        checkedHover = true;
    } else if (state == kCheckBoxUnchecked) {
        setState(kCheckBoxHovered);
    } else {
        return nullptr;
    }
    active = true;
    fireHook(onEnter);
    return emit(kGuiEventEntered);
}

// A checked box drops its hover and press flags silently. A hovered one goes back to unchecked and
// emits left. Any other state, including pressing, is left unchanged.
TS_GUI_EVENT* TC_GUI_CHECKBOX5::pointerOutside() {
    if (state == kCheckBoxChecked) {
        checkedHover = false;
        pressed = false;
        return nullptr;
    }
    if (state != kCheckBoxHovered) {
        return nullptr;
    }
    setState(kCheckBoxUnchecked);
    checkedHover = false;
    pressed = false;
    active = false;
    fireHook(onLeave);
    return emit(kGuiEventLeft);
}

// From hovered, a press moves to the pressing frame. On a checked box under the pointer, the state
// stays checked and only the `pressed` flag is set. Both paths emit pressed.
TS_GUI_EVENT* TC_GUI_CHECKBOX5::onPress() {
    if (mesh == nullptr) {
        return nullptr;
    }
    if (state == kCheckBoxHovered && active) {
        setState(kCheckBoxPressing);
    } else if (!(state == kCheckBoxChecked && checkedHover)) {
        return nullptr;
    }
    pressed = true;
    fireHook(onDown);
    return emit(kGuiEventPressed);
}

// Release ends the cycle that onPress began: a checked box becomes hovered, which unchecks it
// while the pointer is still over it, and a pressing box becomes checked. The `pressed` flag is
// required.
TS_GUI_EVENT* TC_GUI_CHECKBOX5::onRelease() {
    if (mesh == nullptr || !pressed) {
        return nullptr;
    }
    if (state == kCheckBoxChecked) {
        setState(kCheckBoxHovered);
    } else if (state == kCheckBoxPressing) {
        setState(kCheckBoxChecked);
    } else {
        return nullptr;
    }
    pressed = false;
    fireHook(onUp);
    return emit(kGuiEventClicked);
}

// Picks the frame drawn beneath the checked frame: unchecked with no hover, pressing while the
// button is held over it, hovered otherwise.
int TC_GUI_CHECKBOX5::underlayFrame() const {
    if (!checkedHover) {
        return kCheckBoxUnchecked;
    }
    return pressed ? kCheckBoxPressing : kCheckBoxHovered;
}

void TC_GUI_CHECKBOX5::draw() {
    if (mesh == nullptr) {
        return;
    }
    if (state != kCheckBoxChecked) {
        mesh->drawMesh();
        return;
    }
    // A checked box is drawn twice from the same mesh: the underlay first, then the checked frame
    // on top.
    showFrame(underlayFrame());
    mesh->drawMesh();
    // Restores the checked cell, so the frame on display matches `state` again after the call.
    showFrame(kCheckBoxChecked);
    mesh->drawMesh();
}

// Called before the mesh exists, this has no effect; the size is not stored for later.
void TC_GUI_CHECKBOX5::setSize(int width, int height) {
    if (mesh == nullptr) {
        return;
    }
    mesh->resizeQuad(static_cast<float>(width), static_cast<float>(height));
    mesh->setHotSpot(kHotSpotCenter);
    hitArea.setRectangle(static_cast<float>(width), static_cast<float>(height));
}

float TC_GUI_CHECKBOX5::getWidth() const {
    return mesh != nullptr ? mesh->quadWidth() : 0.0f;
}

float TC_GUI_CHECKBOX5::getHeight() const {
    return mesh != nullptr ? mesh->quadHeight() : 0.0f;
}

TC_TEXTURE* TC_GUI_CHECKBOX5::getTexture() const {
    return mesh != nullptr ? mesh->texture() : nullptr;
}

// The second argument is not used. The state is set directly, without hooks or events, and the
// hover flags are left as they were.
void TC_GUI_CHECKBOX5::setChecked(bool checked, bool) {
    setState(checked ? kCheckBoxChecked : kCheckBoxUnchecked);
}

void TC_GUI_CHECKBOX5::acquireResources() {
    TC_TEXTURE* picture = texture_.acquire();
    if (mesh != nullptr) {
        mesh->setMeshTexture(picture);
        return;
    }
    const TS_POINT size = texture_.size();
    mesh = std::make_unique<TC_MESH>();
    buildQuad(*mesh, picture, static_cast<float>(static_cast<int>(size.x * kFrameWidthShare)),
              static_cast<float>(size.y), &transform, kHotSpotCenter);
    // Uses showFrame, so a state set before the mesh existed is shown without being changed.
    showFrame(state);
    hitArea = TC_HIT_AREA(kHitRectangle, mesh->quadWidth(), mesh->quadHeight(), mesh->transform());
}

void TC_GUI_CHECKBOX5::releaseResources() {
    texture_.release();
    if (mesh != nullptr) {
        mesh->setMeshTexture(rendererDefaultTexture());
    }
}

}  // namespace TAV
