// TC_GUI_BUTTON2: press and click from the per-frame update.
#include "engine/gui/controls/tc_gui_button2.h"

namespace TAV {

namespace {

// The picture is a strip of two frames: up in column 0, down in column 1.
constexpr int kFrameColumns = 2;
constexpr int kUpFrame = 0;
constexpr int kDownFrame = 1;

}  // namespace

TC_GUI_BUTTON2::TC_GUI_BUTTON2(int controlId, std::string textureName)
    : GuiQuadControl(controlId, std::move(textureName)) {
    kind = kGuiKindButton;
}

TS_GUI_EVENT* TC_GUI_BUTTON2::update() {
    // Nothing happens until acquireResources has built the mesh.
    if (mesh == nullptr) {
        return nullptr;
    }
    const bool inside = hitArea.contains(pointerX, pointerY);
    // A press needs the pointer inside and the left button going down this frame.
    if (pressed == kUp && inside && leftButtonPressed()) {
        pressed = kDown;
        mesh->selectCell(kFrameColumns, 1, kDownFrame);
        fireHook(onDown);
        return emit(kGuiEventPressed);
    }
    // Leaving the button while it is down also reports a click, just as a release does.
    if (pressed == kDown && (!inside || leftButtonReleased())) {
        pressed = kUp;
        mesh->selectCell(kFrameColumns, 1, kUpFrame);
        fireHook(onUp);
        return emit(kGuiEventClicked);
    }
    return nullptr;
}

void TC_GUI_BUTTON2::draw() {
    if (mesh != nullptr) {
        mesh->drawMesh();
    }
}

void TC_GUI_BUTTON2::acquireResources() {
    // A built mesh is only rebound. Otherwise one frame wide is built, showing the current state's
    // frame, with a hit area the size of the quad.
    if (rebindPicture()) {
        return;
    }
    buildStripMesh(kFrameColumns);
    mesh->selectCell(kFrameColumns, 1, pressed == kDown ? kDownFrame : kUpFrame);
    hitArea = quadHitArea(*mesh);
}

}  // namespace TAV
