// LevelPictureView: draws a level's solved picture as ink cells on paper,
// fitted into a square, for the finish window and the level list's items.
#pragma once

#include "engine/render/g_sprite.h"
#include "engine/runtime/ts_color.h"
#include "engine/runtime/ts_vector.h"
#include "game/puzzle/levels/level_picture.h"

namespace game {

inline constexpr TAV::TS_COLOR kPictureInk{0xFF263449u};
inline constexpr TAV::TS_COLOR kPicturePaper{0xFFF6EFE2u};

class LevelPictureView {
public:
    LevelPictureView();

    // The picture centred on `centre`, its longer side `side` pixels, on a
    // paper square one cell wider all round. Nothing for an empty picture.
    void draw(const LevelPicture& picture, TAV::TS_VECTOR2 centre, float side) const;

private:
    void fill(float left, float top, float width, float height, TAV::TS_COLOR color) const;

    // One untextured quad, moved, sized and coloured for every run of cells.
    mutable TAV::G_SPRITE quad_;
};

}  // namespace game
