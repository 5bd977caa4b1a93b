// TC_GUI_PROGRESS_BAR: the fill cropped to the shown fraction.
#include "engine/gui/controls/tc_gui_progress_bar.h"

#include <algorithm>

namespace TAV {

namespace {

// The texture holds two equal frames side by side; the fill is the right half, from u 0.5.
constexpr int kFrames = 2;
constexpr float kFillU = 0.5f;

}  // namespace

TC_GUI_PROGRESS_BAR::TC_GUI_PROGRESS_BAR(int controlId, std::string textureName)
    : TC_BASEPROGRESS(controlId), texture_(std::move(textureName)) {
    kind = kGuiKindProgressBar;
}

void TC_GUI_PROGRESS_BAR::refresh() {
    if (backMesh != nullptr) {
        // Width in whole pixels: a back 200 wide at fraction 0.333 gives a fill 66 wide.
        const float shown = std::clamp(fraction, 0.0f, 1.0f);
        const float width = static_cast<float>(static_cast<int>(backMesh->quadWidth() * shown));
        fillMesh->resizeQuad(width, backMesh->quadHeight());
        // u runs from 0.5 by the same share of the fill half, so the fill is cut, not squeezed.
        fillMesh->setQuadCoordinates(TextureRegion{kFillU, 0.0f, kFillU + kFillU * shown, 1.0f});
        fillMesh->setHotSpot(kHotSpotMiddleLeft);
        // Held at the back's left edge with a middle-left hot spot, so the fill grows rightward.
        fillMesh->transform()->setPosition(-backMesh->quadWidth() / 2.0f, 0.0f);
    }
    // checkFilled runs even before the meshes exist.
    checkFilled();
}

void TC_GUI_PROGRESS_BAR::draw() {
    if (backMesh != nullptr) {
        backMesh->drawMesh();
        fillMesh->drawMesh();
    }
}

void TC_GUI_PROGRESS_BAR::setSize(int width, int height) {
    if (backMesh == nullptr) {
        return;
    }
    backMesh->resizeQuad(static_cast<float>(width), static_cast<float>(height));
    backMesh->setHotSpot(kHotSpotCenter);
    refresh();
}

void TC_GUI_PROGRESS_BAR::acquireResources() {
    TC_TEXTURE* picture = texture_.acquire();
    if (backMesh != nullptr) {
        backMesh->setMeshTexture(picture);
        fillMesh->setMeshTexture(picture);
        return;
    }
    const TS_POINT size = texture_.size();
    // Each frame is half the texture width, an odd width losing a pixel to integer division.
    const float width = static_cast<float>(size.x / kFrames);
    backMesh = std::make_unique<TC_MESH>();
    buildQuad(*backMesh, picture, width, static_cast<float>(size.y), &transform, kHotSpotCenter);
    // The back shows cell 0, the left frame, of two.
    backMesh->selectCell(kFrames, 1, 0);
    fillMesh = std::make_unique<TC_MESH>();
    buildQuad(*fillMesh, picture, width, static_cast<float>(size.y), &transform, kHotSpotMiddleLeft);
    refresh();
}

void TC_GUI_PROGRESS_BAR::releaseResources() {
    texture_.release();
    if (backMesh != nullptr) {
        backMesh->setMeshTexture(rendererDefaultTexture());
        fillMesh->setMeshTexture(rendererDefaultTexture());
    }
}

}  // namespace TAV
