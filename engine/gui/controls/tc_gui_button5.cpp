// TC_GUI_BUTTON5: hover, press and click against its own picture.
#include "engine/gui/controls/tc_gui_button5.h"

#include "engine/gui/controls/tc_hit_area.h"

namespace TAV {

namespace {

// The texture holds five frames in one row, and the state value is used directly as the column, so
// kButtonDisabled (4) shows the fifth frame.
constexpr int kFrameColumns = 5;

}  // namespace

TC_GUI_BUTTON5::TC_GUI_BUTTON5(int controlId, std::string textureName)
    : GuiQuadControl(controlId, std::move(textureName)) {
    kind = kGuiKindButton;
}

void TC_GUI_BUTTON5::setState(int newState) {
    state = newState;
    // Before a mesh exists only the state is recorded; acquireResources calls setState(state)
    // again so the recorded frame appears once the strip is built.
    if (mesh != nullptr) {
        mesh->selectCell(kFrameColumns, 1, state);
    }
}

void TC_GUI_BUTTON5::reset() {
    setState(kButtonNormal);
}

bool TC_GUI_BUTTON5::pointerInside() const {
    // The pointer is mapped into the mesh's local frame, so the test follows the quad's world
    // transform; the bounds are strict, so a pointer exactly on an edge counts as outside.
    const TS_VECTOR2 local = toLocalFrame(mesh->transform()->world(), pointerX, pointerY);
    return 0.0f < local.x && local.x < mesh->quadWidth() && 0.0f < local.y && local.y < mesh->quadHeight();
}

TS_GUI_EVENT* TC_GUI_BUTTON5::onPointerMove() {
    if (mesh == nullptr) {
        return nullptr;
    }
    const bool inside = pointerInside();
    // Hover starts only from the normal state, so a disabled or already pressed button does not
    // re-enter.
    if (inside && state == kButtonNormal) {
        setState(kButtonHovered);
        fireHook(onEnter);
        active = true;
        return emit(kGuiEventEntered);
    }
    // Leaving while pressed cancels the press: the button returns to normal and no click is
    // emitted.
    if (!inside && (state == kButtonHovered || state == kButtonPressed)) {
        setState(kButtonNormal);
        fireHook(onLeave);
        active = false;
        return emit(kGuiEventLeft);
    }
    return nullptr;
}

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
    // After the click the button shows hovered if the pointer is still over it and normal
    // otherwise.
    setState(pointerInside() ? kButtonHovered : kButtonNormal);
    fireHook(onUp);
    return emit(kGuiEventClicked);
}

void TC_GUI_BUTTON5::draw() {
    if (mesh != nullptr && visible) {
        mesh->drawMesh();
    }
}

void TC_GUI_BUTTON5::setEnabled(bool flag) {
    TC_GUI_OBJECT::setEnabled(flag);
    // Enabling always returns to normal, even if the pointer is over the button.
    setState(flag ? kButtonNormal : kButtonDisabled);
}

void TC_GUI_BUTTON5::acquireResources() {
    if (rebindPicture()) {
        return;
    }
    buildStripMesh(kFrameColumns);
    // Re-shows the state that was recorded while no mesh existed.
    setState(state);
}

}  // namespace TAV
