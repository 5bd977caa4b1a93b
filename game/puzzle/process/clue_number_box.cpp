// The glyph boxes of clue numbers, laid out as the font lays out narrow text.
#include "game/puzzle/process/clue_number_box.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/runtime/hot_spot.h"

namespace game {

namespace {

constexpr int kDigitZero = '0';

}  // namespace

ClueBox NumberBox(const TAV::TC_FONT& font, int value) {
    const std::string text = std::to_string(value);
    const int lineHeight = font.lineHeight();
    // The painter draws half a line below the point so the number's middle
    // sits on it; the centre hot spot then starts the line a whole line up.
    const float lineTop = static_cast<float>(lineHeight) * 0.5f +
                          static_cast<float>(TAV::narrowStartOffsetY(TAV::kHotSpotCenter, 1, lineHeight));
    const int lineStart = TAV::narrowLineOffsetX(TAV::kHotSpotCenter, font.narrowLineWidth(text));
    ClueBox box;
    bool any = false;
    int pen = 0;
    for (const char digit : text) {
        const TAV::FontGlyph* glyph = font.findGlyph(static_cast<unsigned char>(digit));
        if (glyph == nullptr) {
            return {};
        }
        const ClueBox drawn{static_cast<float>(lineStart + pen + glyph->xoffset),
                            lineTop + static_cast<float>(glyph->yoffset),
                            static_cast<float>(lineStart + pen + glyph->xoffset + glyph->width),
                            lineTop + static_cast<float>(glyph->yoffset + glyph->height)};
        box = any ? ClueBox{std::min(box.left, drawn.left), std::min(box.top, drawn.top),
                            std::max(box.right, drawn.right), std::max(box.bottom, drawn.bottom)}
                  : drawn;
        any = true;
        pen += glyph->xadvance + font.letterSpacing();
    }
    return box;
}

float DigitWidth(const TAV::TC_FONT& font) {
    const TAV::FontGlyph* zero = font.findGlyph(kDigitZero);
    return zero != nullptr ? static_cast<float>(zero->width) : 0.0f;
}

float DigitHeight(const TAV::TC_FONT& font) {
    const TAV::FontGlyph* zero = font.findGlyph(kDigitZero);
    return zero != nullptr ? static_cast<float>(zero->height) : 0.0f;
}

float NumberGap(const TAV::TC_FONT& font) {
    return std::ceil(DigitWidth(font) * 0.5f);
}

}  // namespace game
