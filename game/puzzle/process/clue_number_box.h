// Where a clue number's glyphs land when the painter draws it: the box of
// its rendered glyphs around the point it is centred on, and the font's
// digit metrics the clue layout spaces numbers by.
#pragma once

#include "engine/render/tc_font.h"
#include "engine/runtime/ts_vector.h"

namespace game {

// Pixels, screen orientation (y grows downwards).
struct ClueBox {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    ClueBox movedBy(TAV::TS_VECTOR2 offset) const {
        return {left + offset.x, top + offset.y, right + offset.x, bottom + offset.y};
    }
};

// The glyphs of `value` as the clue painter draws it centred on (0, 0): the
// text's middle on the point, as the font centres narrow text. An empty box
// when the font has none of the digits.
ClueBox NumberBox(const TAV::TC_FONT& font, int value);

// The rendered width and height of the digit 0; 0 when the font lacks it.
float DigitWidth(const TAV::TC_FONT& font);
float DigitHeight(const TAV::TC_FONT& font);

// The least space between two numbers: half a digit, rounded up.
float NumberGap(const TAV::TC_FONT& font);

}  // namespace game
