// TC_GUI_BUTTON2: press and click from the per-frame update.
#include "engine/gui/tc_gui_button2.h"

namespace TAV {

namespace {

// The texture holds two frames side by side, and the quad is built one column wide, so a
// 128-pixel-wide picture gives a 64 by full-height button.
constexpr int kFrameColumns = 2;
constexpr int kUpFrame = 0;
constexpr int kDownFrame = 1;

}  // namespace

TC_GUI_BUTTON2::TC_GUI_BUTTON2(int controlId, std::string textureName)
    : TC_GUI_OBJECT(controlId), texture_(std::move(textureName)) {
    kind = kGuiKindButton;
}

// Polls the pointer and the left button on every frame instead of waiting for press and release
// calls, and returns at most one event per call, or null.
TS_GUI_EVENT* TC_GUI_BUTTON2::update() {
    if (mesh == nullptr) {
        return nullptr;
    }
    const bool inside = hitArea.contains(pointerX, pointerY);
    // A press starts only from the up state with the pointer inside; the `pressed` field alone
    // records whether the button is held.
    if (pressed == kUp && inside && leftButtonPressed()) {
        pressed = kDown;
        mesh->selectCell(kFrameColumns, 1, kDownFrame);
        fireHook(onDown);
        return emit(kGuiEventPressed);
    }
    // While held, moving out of the hit area is handled like a release: the up frame returns, onUp
    // fires and a clicked event is emitted.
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

float TC_GUI_BUTTON2::getWidth() const {
    return mesh != nullptr ? mesh->quadWidth() : 0.0f;
}

float TC_GUI_BUTTON2::getHeight() const {
    return mesh != nullptr ? mesh->quadHeight() : 0.0f;
}

TC_TEXTURE* TC_GUI_BUTTON2::getTexture() const {
    return mesh != nullptr ? mesh->texture() : nullptr;
}

// Only the first call builds the mesh. Later calls put back the texture that releaseResources
// swapped for the renderer's default, so the size and hit area stay as first built.
void TC_GUI_BUTTON2::acquireResources() {
    TC_TEXTURE* picture = texture_.acquire();
    if (mesh != nullptr) {
        mesh->setMeshTexture(picture);
        return;
    }
    const TS_POINT size = texture_.size();
    mesh = std::make_unique<TC_MESH>();
    buildQuad(*mesh, picture, static_cast<float>(size.x / kFrameColumns), static_cast<float>(size.y),
              &transform, kHotSpotCenter);
    // Shows the frame for the current `pressed` value, so a button built while held shows the down
    // frame.
    mesh->selectCell(kFrameColumns, 1, pressed == kDown ? kDownFrame : kUpFrame);
    // The hit area follows the mesh's transform, so it moves with the button.
    hitArea = TC_HIT_AREA(kHitRectangle, mesh->quadWidth(), mesh->quadHeight(), mesh->transform());
}

void TC_GUI_BUTTON2::releaseResources() {
    texture_.release();
    if (mesh != nullptr) {
        mesh->setMeshTexture(rendererDefaultTexture());
    }
}

}  // namespace TAV
