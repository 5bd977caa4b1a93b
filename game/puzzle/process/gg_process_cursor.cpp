// The keyboard's cell cursor, drawn with the level's own "selection" picture
// (the pointed-cell outline) a little larger than a cell, so that it frames
// the cell and the tool mark drawn inside it.
#include "game/puzzle/process/gg_process.h"

namespace game {

namespace {

constexpr float kCursorScale = 1.3f;

}  // namespace

void GG_PROCESS::DrawCursor() const {
    if (!cursorShown_ || settings_ == nullptr || settings_->selection == nullptr) {
        return;
    }
    const GG_ELEMENT* cell = CellAt(cursor_.x, cursor_.y);
    if (cell == nullptr) {
        return;
    }
    TAV::G_SPRITE& frame = *settings_->selection;
    const TAV::TS_VECTOR2 centre = cell->Centre();
    frame.transform()->setPosition(centre.x, centre.y);
    frame.transform()->scale = {kCursorScale, kCursorScale, 1.0f};
    frame.draw();
}

}  // namespace game
