// TC_GUI_ANIMATION_BAR: one cell of the grid per fraction.
#include "engine/gui/controls/tc_gui_animation_bar.h"

#include <algorithm>

#include "engine/render/tc_render.h"
#include "engine/resources/tc_repository.h"

namespace TAV {

// The grid and frame count are raised to at least 1 so the divisions and frames - 1 stay valid. A
// cell is the picture divided by the grid, and refresh shows the frame for the starting fraction.
TC_GUI_ANIMATION_BAR::TC_GUI_ANIMATION_BAR(int controlId, TC_TEXTURE* texture, int gridColumns, int gridRows,
                                           int frameCount)
    : TC_BASEPROGRESS(controlId),
      columns(std::max(gridColumns, 1)),
      rows(std::max(gridRows, 1)),
      frames(std::max(frameCount, 1)),
      texture_(texture) {
    const TS_POINT size = tcRENDER != nullptr ? tcRENDER->textureSize(texture) : TS_POINT{};
    buildQuad(mesh, texture != nullptr ? texture : rendererDefaultTexture(), static_cast<float>(size.x / columns),
              static_cast<float>(size.y / rows), &transform, kHotSpotCenter);
    refresh();
}

TC_GUI_ANIMATION_BAR::~TC_GUI_ANIMATION_BAR() {
    // Hands back the reference taken over at construction, unless it is the default texture.
    if (tcREPOSITORY != nullptr && !isDefaultTexture(texture_)) {
        tcREPOSITORY->releaseObject(texture_);
    }
}

void TC_GUI_ANIMATION_BAR::refresh() {
    // The fraction is clamped and the frame truncated: 10 frames at 0.55 give 9 * 0.55 = 4.95, so
    // frame 4. Only a fraction of 1 reaches the last frame, 9.
    const int frame = static_cast<int>(static_cast<float>(frames - 1) * std::clamp(fraction, 0.0f, 1.0f));
    mesh.selectCell(columns, rows, frame);
    // Arms or fires the filled hook from the full flag the owner sets.
    checkFilled();
}

void TC_GUI_ANIMATION_BAR::setSize(int width, int height) {
    mesh.resizeQuad(static_cast<float>(width), static_cast<float>(height));
    // The hot spot is applied again after resizing so the quad stays centred.
    mesh.setHotSpot(kHotSpotCenter);
}

}  // namespace TAV
