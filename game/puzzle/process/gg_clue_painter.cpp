// Painting the clue numbers beside the grid and the strikes of done clues.
#include "game/puzzle/process/gg_clue_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/font_catalogue.h"
#include "engine/resources/required_attributes.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/hot_spot.h"
#include "engine/runtime/text_parse.h"

namespace game {
namespace {

// "font_small" is left out because it is optional; Load reads it without this check.
constexpr const char* kRequiredAttributes[] = {"font", "font_color", "font_cross", "interval", "shift_first"};
// Pixels, far beyond any screen: within them the clues' positions and the
// depth of the clue bands stay inside int.
constexpr int kLargestClueOffset = 4096;

// fabs of NaN compares false, so a NaN offset is refused as well.
bool withinClueOffset(float pixels) {
    return std::fabs(pixels) <= static_cast<float>(kLargestClueOffset);
}

bool hasRequiredAttributes(pugi::xml_node node) {
    if (const char* missing = TAV::firstMissingAttribute(node, kRequiredAttributes)) {
        TAV::reportError("Numbers: the painter \"" + std::string(node.name()) + "\" has no \"" + missing + "\"");
        return false;
    }
    return true;
}

}  // namespace

// Fields are assigned as they are read, so a refusal after the first checks leaves the name,
// colours and interval already changed. The layout across the lines is stored only on success.
bool GG_CLUE_PAINTER::Load(pugi::xml_node node, int groupShiftAcross, int lineStepAcross, int lineCountAcross,
                           int groupSizeAcross) {
    if (!node) {
        TAV::reportError("Numbers: a clue painter's description is missing");
        return false;
    }
    if (!hasRequiredAttributes(node)) {
        return false;
    }
    fontName = TAV::readText(node.attribute("font"));
    TAV::parseColorHex(TAV::readText(node.attribute("font_color")), color);
    TAV::parseColorHex(TAV::readText(node.attribute("font_cross")), crossColor);
    interval = TAV::readInt(node.attribute("interval"), kDefaultClueInterval);
    TAV::parseVector2(TAV::readText(node.attribute("shift_first")), shiftFirst);
    // Bounding these values keeps later int products, such as interval times a clue count, in
    // range.
    if (!withinClueOffset(static_cast<float>(interval)) || !withinClueOffset(shiftFirst.x) ||
        !withinClueOffset(shiftFirst.y)) {
        TAV::reportError("Numbers: the painter \"" + std::string(node.name()) + "\" places its clues more than " +
                         std::to_string(kLargestClueOffset) + " pixels away (\"interval\" or \"shift_first\")");
        return false;
    }
    smallFontName = TAV::readText(node.attribute("font_small"));
    strikeTemplate.loadFromXml(node);
    // Looking the fonts up here gives FontFor, CluePosition and Depth their glyph metrics before
    // LoadResources is called.
    if (TAV::fontCatalogue != nullptr) {
        FindFonts(*TAV::fontCatalogue);
    }
    groupShift = groupShiftAcross;
    lineStep = lineStepAcross;
    lineCount = lineCountAcross;
    groupSize = groupSizeAcross;
    return true;
}

void GG_CLUE_PAINTER::SetLines(const std::vector<GG_CLUE_LINE>* clueLines, TAV::TS_VECTOR2 gridCorner) {
    lines = clueLines;
    // The corner is truncated toward zero to whole pixels, so 100.7 becomes 100 and -0.5 becomes
    // 0.
    origin = {static_cast<float>(static_cast<int>(gridCorner.x)), static_cast<float>(static_cast<int>(gridCorner.y))};
    // Running strikes were placed for the old lines, so they are discarded.
    strikes.clear();
}

void GG_CLUE_PAINTER::FindFonts(const TAV::FontCatalogue& fonts) {
    font = fonts.find(fontName);
    // With no small font name, FontFor always answers with the main font.
    smallFont = smallFontName.empty() ? nullptr : fonts.find(smallFontName);
}

void GG_CLUE_PAINTER::LoadResources(const TAV::FontCatalogue& fonts) {
    FindFonts(fonts);
    strikeTemplate.bindTexture();
    for (auto& strike : strikes) {
        strike->bindTexture();
    }
}

void GG_CLUE_PAINTER::ReleaseResources() {
    font = nullptr;
    smallFont = nullptr;
    strikeTemplate.unbindTexture();
    for (auto& strike : strikes) {
        strike->unbindTexture();
    }
}

void GG_CLUE_PAINTER::Update() {
    for (auto& strike : strikes) {
        strike->update();
    }
}

int GG_CLUE_PAINTER::LineLength(int line) const {
    // Neither accessor checks bounds: `lines` must be set, and line and index must lie inside it.
    return static_cast<int>((*lines)[static_cast<size_t>(line)].size());
}

int GG_CLUE_PAINTER::ClueLength(int line, int index) const {
    return (*lines)[static_cast<size_t>(line)][static_cast<size_t>(index)]->length;
}

const TAV::TC_FONT* GG_CLUE_PAINTER::FontFor(int line, int index) const {
    // With only one font there is nothing to choose.
    if (font == nullptr || smallFont == nullptr) {
        return font;
    }
    // Row numbers all share the digits' height; column numbers differ in width.
    const float across = mode == kPainterRows ? DigitHeight(*font) : NumberBox(*font, ClueLength(line, index)).width();
    // For example, with a digit 9 wide the gap is ceil(4.5) = 5. A row digit 14 high fits a
    // lineStep of 20 (14 + 5 = 19), but at a lineStep of 18 it takes the small font. A column
    // number 17 wide needs 22 and so takes the small font at 20.
    return across + NumberGap(*font) <= static_cast<float>(lineStep) ? font : smallFont;
}

float GG_CLUE_PAINTER::RowClueX(int line, int index) const {
    const int count = LineLength(line);
    const float nearest = origin.x - shiftFirst.x;
    if (font == nullptr) {
        // Without a font, numbers step out evenly by the interval, and the last one sits at
        // `nearest`.
        return nearest - static_cast<float>(interval * (count - 1 - index));
    }
    // The nearest number's near edge stays where a one-digit number's is;
    // each further number keeps the gap, or the interval's spacing between
    // one-digit numbers when that is wider.
    float edge = nearest + DigitWidth(*FontFor(line, count - 1)) * 0.5f;
    float x = nearest;
    // The walk goes from the last clue outward to `index`, setting each number's right glyph edge
    // at `edge`. For example, with nearest 100 and a digit 8 wide, edge is 104. A "12" with box
    // -8..8 gives x = 96, the spacing is max(4, 10 - 8) = 4, and the next edge is 96 - 8 - 4 = 84.
    for (int k = count - 1; k >= index; --k) {
        const TAV::TC_FONT& numberFont = *FontFor(line, k);
        const ClueBox box = NumberBox(numberFont, ClueLength(line, k));
        x = edge - box.right;
        const float spacing = std::max(NumberGap(numberFont), static_cast<float>(interval) - DigitWidth(numberFont));
        edge = x + box.left - spacing;
    }
    return x;
}

TAV::TS_VECTOR2 GG_CLUE_PAINTER::CluePosition(int line, int index) const {
    const bool rows = mode == kPainterRows;
    const float alongFirst = rows ? shiftFirst.y : shiftFirst.x;
    // Centred on its line, as the cells are, whatever the level's cell size,
    // so one look serves every level; lines follow the block gaps with one
    // group shift per started block.
    const float lineCentre = static_cast<float>(lineStep) * (static_cast<float>(line) + 0.5f);
    const float along = (rows ? origin.y : origin.x) + lineCentre + alongFirst -
                        static_cast<float>(groupShift * (line / groupSize + 1));
    if (rows) {
        return {RowClueX(line, index), along};
    }
    // The last clue sits nearest the grid; earlier ones extend outwards.
    const float across = origin.y - shiftFirst.y - static_cast<float>(interval * (LineLength(line) - 1 - index));
    // The font centres narrow text on its glyphs' summed widths; the number's
    // drawn glyphs are centred on the column instead.
    const TAV::TC_FONT* numberFont = FontFor(line, index);
    if (numberFont == nullptr) {
        return {along, across};
    }
    const ClueBox box = NumberBox(*numberFont, ClueLength(line, index));
    // Subtracting the box's middle puts the drawn glyphs, not the font's summed widths, on the
    // column centre.
    return {along - (box.left + box.right) * 0.5f, across};
}

ClueBox GG_CLUE_PAINTER::NumberBoxAt(int line, int index) const {
    const TAV::TC_FONT* numberFont = FontFor(line, index);
    if (numberFont == nullptr) {
        return {};
    }
    return NumberBox(*numberFont, ClueLength(line, index)).movedBy(CluePosition(line, index));
}

int GG_CLUE_PAINTER::Depth() const {
    // Starting at 1 reserves one interval even when no line has clues.
    size_t longest = 1;
    if (lines != nullptr) {
        for (const GG_CLUE_LINE& clues : *lines) {
            longest = std::max(longest, clues.size());
        }
    }
    const float acrossFirst = mode == kPainterRows ? shiftFirst.x : shiftFirst.y;
    // Columns, and rows without a font or lines, use this even spacing.
    const int uniformDepth = static_cast<int>(acrossFirst) + interval * static_cast<int>(longest);
    if (mode != kPainterRows || font == nullptr || lines == nullptr) {
        return uniformDepth;
    }
    float deepest = 0.0f;
    for (int line = 0; line < static_cast<int>(lines->size()); ++line) {
        if (LineLength(line) == 0) {
            continue;
        }
        // The reach runs from the grid corner to the outermost number's left glyph edge, plus the
        // interval less half a digit. For example, an origin of 300, a left edge of 250, an
        // interval of 10 and a digit 8 wide give 56.
        const float reach = origin.x - NumberBoxAt(line, 0).left;
        deepest = std::max(deepest, reach + static_cast<float>(interval) - DigitWidth(*FontFor(line, 0)) * 0.5f);
    }
    // Rounding up keeps the band from cutting into the outermost glyph.
    return static_cast<int>(std::ceil(deepest));
}

void GG_CLUE_PAINTER::Draw() {
    if (font == nullptr || lines == nullptr || groupSize <= 0) {
        return;
    }
    // Without a small font both slots hold the main font, so its alignment is saved and restored
    // through either slot.
    TAV::TC_FONT* const fonts[] = {font, smallFont != nullptr ? smallFont : font};
    const int previousAlignments[] = {fonts[0]->alignment(), fonts[1]->alignment()};
    // Only lines that both exist and fall within the configured count are drawn.
    const int count = std::min(lineCount, static_cast<int>(lines->size()));
    for (int line = 0; line < count; ++line) {
        const GG_CLUE_LINE& clues = (*lines)[static_cast<size_t>(line)];
        for (int index = static_cast<int>(clues.size()) - 1; index >= 0; --index) {
            GG_CLUE& clue = *clues[static_cast<size_t>(index)];
            const TAV::TS_VECTOR2 at = CluePosition(line, index);
            // A non-const font is needed to set alignment and colour, so the pointer FontFor
            // returns picks a slot of `fonts`.
            TAV::TC_FONT& numberFont = FontFor(line, index) == font ? *fonts[0] : *fonts[1];
            numberFont.setAlignment(TAV::kHotSpotCenter);
            numberFont.setColor(clue.struck != 0 ? crossColor : color);
            // Narrow text centred on a point has its top a whole line above
            // it; half a line down puts the number's middle on its line, where
            // the cells and the strike are centred.
            numberFont.drawNarrowText(at.x, at.y + static_cast<float>(numberFont.lineHeight()) * 0.5f, "%i",
                                      clue.length);
            // The strike starts at the number's drawing point; StartStrike marks the clue as
            // struck, so it is drawn in crossColor afterwards.
            if (clue.strikePending != 0) {
                StartStrike(clue, at);
            }
        }
    }
    // Resetting the colour and saved alignment leaves both fonts as they were for other painters.
    for (int which = 1; which >= 0; --which) {
        fonts[which]->setColor(color);
        fonts[which]->setAlignment(previousAlignments[which]);
    }
}

void GG_CLUE_PAINTER::StartStrike(GG_CLUE& clue, TAV::TS_VECTOR2 at) {
    // Each strike is a copy of the template with its own transform, moved to the clue's point.
    auto strike = std::make_unique<TAV::G_ANIMATION>(strikeTemplate);
    strike->ownTransform(*strikeTemplate.transform());
    strike->transform()->offsetPosition(at.x, at.y);
    strike->play();
    strikes.push_back(std::move(strike));
    // Clearing the pending flag makes sure a clue starts its strike only once.
    clue.strikePending = 0;
    clue.struck = 1;
}

void GG_CLUE_PAINTER::DrawStrikes() const {
    // Strikes are drawn apart from the numbers, so the caller decides which layer comes on top.
    for (const auto& strike : strikes) {
        strike->draw();
    }
}

}  // namespace game
