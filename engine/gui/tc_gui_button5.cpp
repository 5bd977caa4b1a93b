// TC_GUI_BUTTON5: hover, press and click against its own picture.
#include "engine/gui/tc_gui_button5.h"

#include "engine/gui/tc_hit_area.h"

namespace TAV {

namespace {

constexpr int kFrameColumns = 5;
// One fifth of the texture width. The result is truncated to whole pixels: 252 * 0.2 = 50.4 gives
// a 50-pixel-wide quad.
constexpr float kFrameWidthShare = 0.2f;

}  // namespace

TC_GUI_BUTTON5::TC_GUI_BUTTON5(int controlId, std::string textureName)
    : TC_GUI_OBJECT(controlId), texture_(std::move(textureName)) {
    kind = kGuiKindButton;
}

// The state doubles as the column shown: 0 normal, 1 hovered, 2 pressed, 4 disabled. Before the
// mesh exists, only the state is recorded.
void TC_GUI_BUTTON5::setState(int newState) {
    state = newState;
    if (mesh != nullptr) {
        mesh->selectCell(kFrameColumns, 1, state);
    }
}

void TC_GUI_BUTTON5::reset() {
    setState(kButtonNormal);
}

// Maps the pointer into the mesh's local frame and tests it against 0 and the quad's size with
// strict comparisons, so a pointer exactly on an edge is outside. The mesh must exist; every
// caller checks this first.
bool TC_GUI_BUTTON5::pointerInside() const {
    const TS_VECTOR2 local = toLocalFrame(mesh->transform()->world(), pointerX, pointerY);
    return 0.0f < local.x && local.x < mesh->quadWidth() && 0.0f < local.y && local.y < mesh->quadHeight();
}

// Hover starts only from the normal state, so a disabled button never becomes hovered. Leaving
// from hovered or pressed returns to normal and clears `active`, which onPress and onRelease both
// require.
TS_GUI_EVENT* TC_GUI_BUTTON5::onPointerMove() {
    if (mesh == nullptr) {
        return nullptr;
    }
    const bool inside = pointerInside();
    if (inside && state == kButtonNormal) {
        setState(kButtonHovered);
        fireHook(onEnter);
        active = true;
        return emit(kGuiEventEntered);
    }
    if (!inside && (state == kButtonHovered || state == kButtonPressed)) {
        setState(kButtonNormal);
        fireHook(onLeave);
        active = false;
        return emit(kGuiEventLeft);
    }
    return nullptr;
}

// A press needs all of these: a built mesh, an earlier entry, the hovered state and the left
// button down.
TS_GUI_EVENT* TC_GUI_BUTTON5::onPress() {
    if (mesh == nullptr || !active || state != kButtonHovered || !leftButtonPressed()) {
        return nullptr;
    }
    setState(kButtonPressed);
    fireHook(onDown);
    return emit(kGuiEventPressed);
}

TS_GUI_EVENT* TC_GUI_BUTTON5::onRelease() {
    if (mesh == nullptr || !active || state != kButtonPressed || !leftButtonReleased()) {
        return nullptr;
    }
    // The state after a click depends on where the pointer is: hovered if it is still over the
    // picture, normal otherwise.
    setState(pointerInside() ? kButtonHovered : kButtonNormal);
    fireHook(onUp);
    return emit(kGuiEventClicked);
}

void TC_GUI_BUTTON5::draw() {
    if (mesh != nullptr && visible) {
        mesh->drawMesh();
    }
}

// Enabling always shows the normal frame, even with the pointer over the button; disabling shows
// frame 4.
void TC_GUI_BUTTON5::setEnabled(bool flag) {
    TC_GUI_OBJECT::setEnabled(flag);
    setState(flag ? kButtonNormal : kButtonDisabled);
}

float TC_GUI_BUTTON5::getWidth() const {
    return mesh != nullptr ? mesh->quadWidth() : 0.0f;
}

float TC_GUI_BUTTON5::getHeight() const {
    return mesh != nullptr ? mesh->quadHeight() : 0.0f;
}

TC_TEXTURE* TC_GUI_BUTTON5::getTexture() const {
    return mesh != nullptr ? mesh->texture() : nullptr;
}

void TC_GUI_BUTTON5::acquireResources() {
    TC_TEXTURE* picture = texture_.acquire();
    if (mesh != nullptr) {
        mesh->setMeshTexture(picture);
        return;
    }
    const TS_POINT size = texture_.size();
    mesh = std::make_unique<TC_MESH>();
    buildQuad(*mesh, picture, static_cast<float>(static_cast<int>(size.x * kFrameWidthShare)),
              static_cast<float>(size.y), &transform, kHotSpotCenter);
    // Shows the frame for a state that was set before the mesh existed.
    setState(state);
}

void TC_GUI_BUTTON5::releaseResources() {
    texture_.release();
    if (mesh != nullptr) {
        mesh->setMeshTexture(rendererDefaultTexture());
    }
}

}  // namespace TAV
