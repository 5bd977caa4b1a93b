// Drawing a solved picture: one quad per run of filled cells in a row.
#include "game/shell/screens/common/level_picture_view.h"

#include <algorithm>

#include "engine/runtime/hot_spot.h"

namespace game {

LevelPictureView::LevelPictureView() {
    // The quad owns its transform and is anchored at its upper-left corner, so the left and top
    // passed to fill place its corner, not its centre.
    quad_.ownTransform();
    quad_.setSpriteHotSpot(TAV::kHotSpotUpperLeft);
}

void LevelPictureView::fill(float left, float top, float width, float height, TAV::TS_COLOR color) const {
    quad_.transform()->setPosition(left, top);
    quad_.setSize(width, height);
    quad_.setColor(color);
    quad_.draw();
}

void LevelPictureView::draw(const LevelPicture& picture, TAV::TS_VECTOR2 centre, float side) const {
    if (picture.empty()) {
        return;
    }
    // The longer side sets the cell size: a 10x5 picture with side 100 gives cell 10, width 100
    // and height 50, so left is centre.x - 50 and top is centre.y - 25.
    const float cell = side / static_cast<float>(std::max(picture.columns, picture.rows));
    const float width = cell * static_cast<float>(picture.columns);
    const float height = cell * static_cast<float>(picture.rows);
    const float left = centre.x - width * 0.5f;
    const float top = centre.y - height * 0.5f;
    // Paper goes down first, one cell wider on every side, so the ink runs drawn after it land on
    // top.
    fill(left - cell, top - cell, width + 2.0f * cell, height + 2.0f * cell, kPicturePaper);
    for (int row = 0; row < picture.rows; ++row) {
        int column = 0;
        // Each maximal run of filled cells in a row becomes one quad, so five filled cells side by
        // side cost one draw instead of five.
        while (column < picture.columns) {
            if (!picture.filledAt(row, column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < picture.columns && picture.filledAt(row, column)) {
                ++column;
            }
            // After the inner loop `column` sits on the first unfilled cell or the row's end, so
            // the run covers columns `first` to `column - 1`.
            fill(left + cell * static_cast<float>(first), top + cell * static_cast<float>(row),
                 cell * static_cast<float>(column - first), cell, kPictureInk);
        }
    }
}

}  // namespace game
