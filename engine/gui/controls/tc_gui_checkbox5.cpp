// TC_GUI_CHECKBOX5: hover, press and toggle on release.
#include "engine/gui/controls/tc_gui_checkbox5.h"

namespace TAV {

namespace {

// Five frames in one row; the states 0 to 3 are used directly as columns, and column 4 is never
// selected.
constexpr int kFrameColumns = 5;

}  // namespace

TC_GUI_CHECKBOX5::TC_GUI_CHECKBOX5(int controlId, std::string textureName)
    : GuiQuadControl(controlId, std::move(textureName)) {
    kind = kGuiKindCheckBox;
}

// Changes only the shown frame, not the state; draw uses this to paint an underlay and then the
// mark.
void TC_GUI_CHECKBOX5::showFrame(int frame) {
    if (mesh != nullptr) {
        mesh->selectCell(kFrameColumns, 1, frame);
    }
}

void TC_GUI_CHECKBOX5::setState(int newState) {
    state = newState;
    showFrame(state);
}

TS_GUI_EVENT* TC_GUI_CHECKBOX5::onPointerMove() {
    if (mesh == nullptr) {
        return nullptr;
    }
    if (!hitArea.contains(pointerX, pointerY)) {
        return pointerOutside();
    }
    // A checked box keeps its frame on hover; checkedHover records the hover so draw can choose
    // the underlay.
    if (state == kCheckBoxChecked) {
        checkedHover = true;
    } else if (state == kCheckBoxUnchecked) {
        setState(kCheckBoxHovered);
    } else {
        // In the pressing state a move inside the box emits nothing.
        return nullptr;
    }
    active = true;
    fireHook(onEnter);
    return emit(kGuiEventEntered);
}

TS_GUI_EVENT* TC_GUI_CHECKBOX5::pointerOutside() {
    // A checked box only drops its hover and press flags and emits no event. In the pressing state
    // nothing changes, so a later release still checks the box.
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

TS_GUI_EVENT* TC_GUI_CHECKBOX5::onPress() {
    if (mesh == nullptr) {
        return nullptr;
    }
    // There are two paths: a hovered unchecked box moves to pressing, while a hovered checked box
    // stays checked and only sets pressed so that its underlay shows the pressed frame.
    if (state == kCheckBoxHovered && active) {
        setState(kCheckBoxPressing);
    } else if (!(state == kCheckBoxChecked && checkedHover)) {
        return nullptr;
    }
    pressed = true;
    fireHook(onDown);
    return emit(kGuiEventPressed);
}

TS_GUI_EVENT* TC_GUI_CHECKBOX5::onRelease() {
    if (mesh == nullptr || !pressed) {
        return nullptr;
    }
    // Checked goes to hovered, which unchecks the box; pressing goes to checked. A full click on
    // an unchecked box runs the states 1, 2, 3.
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

// With no hover the underlay is frame 0; with hover it is frame 2 while pressed and frame 1
// otherwise.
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
    // Checked boxes are drawn twice, first the underlay and then the mark frame (3) on top; the
    // last showFrame leaves the mesh matching the state again.
    showFrame(underlayFrame());
    mesh->drawMesh();
    showFrame(kCheckBoxChecked);
    mesh->drawMesh();
}

void TC_GUI_CHECKBOX5::setSize(int width, int height) {
    resizeMesh(hitArea, width, height, kHotSpotCenter);
}

// The immediate flag is ignored because there is no animation; hover and press flags are left as
// they are.
void TC_GUI_CHECKBOX5::setChecked(bool checked, bool) {
    setState(checked ? kCheckBoxChecked : kCheckBoxUnchecked);
}

void TC_GUI_CHECKBOX5::showHover(bool on) {
    if (state == kCheckBoxChecked) {
        checkedHover = on;
    } else if (state == (on ? kCheckBoxUnchecked : kCheckBoxHovered)) {
        setState(on ? kCheckBoxHovered : kCheckBoxUnchecked);
    }
}

void TC_GUI_CHECKBOX5::acquireResources() {
    if (rebindPicture()) {
        return;
    }
    buildStripMesh(kFrameColumns);
    showFrame(state);
    // The hit area is taken from the newly built mesh; when rebindPicture returns true the
    // existing hit area is kept.
    hitArea = quadHitArea(*mesh);
}

}  // namespace TAV
