// GG_CLUE_PAINTER: draws the clue numbers of the rows (left of the grid) or
// of the columns (above it) and runs the strike animations of done clues.
// Numbers are spaced by their rendered glyphs so they never merge: along a
// row band a gap of half a digit at least, and a number whose extent across
// the lines (a row number's height, a column number's width) would not leave
// that gap within its line is drawn in the smaller clue font.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/render/g_animation.h"
#include "engine/render/tc_font.h"
#include "engine/runtime/ts_color.h"
#include "engine/runtime/ts_vector.h"
#include "game/puzzle/board/gg_numbercross.h"
#include "game/puzzle/process/clue_number_box.h"

namespace TAV {
class FontCatalogue;
}

namespace game {

inline constexpr int kPainterColumns = 0;
inline constexpr int kPainterRows = 1;

inline constexpr TAV::TS_COLOR kDefaultClueColor{0xFFFFCC00u};
inline constexpr TAV::TS_COLOR kDefaultClueCrossColor{0xFFFFFFFFu};
inline constexpr int kDefaultClueInterval = 10;

class GG_CLUE_PAINTER {
public:
    explicit GG_CLUE_PAINTER(int painterMode) : mode(painterMode) {}

    // The look from a "numbersLeft"/"numbersUp" node ("font_small", the
    // smaller clue font, is optional) and the layout across the lines. The
    // fonts' glyph tables are looked up in the game's catalogue when there is
    // one, so the layout is known before the textures are loaded. False
    // (lastError set) when an attribute is missing.
    bool Load(pugi::xml_node node, int groupShiftAcross, int lineStepAcross, int lineCountAcross, int groupSizeAcross);
    // Points at the new clue lines and forgets running strikes; `gridCorner`
    // is the board's top-left corner before the block shifts.
    void SetLines(const std::vector<GG_CLUE_LINE>* clueLines, TAV::TS_VECTOR2 gridCorner);

    void LoadResources(const TAV::FontCatalogue& fonts);
    void ReleaseResources();
    void Update();
    // The numbers; starts a strike for every clue that became done.
    void Draw();
    void DrawStrikes() const;

    // Where the clue at `index` of line `line` is drawn (the point the font
    // centres it on): along the lines on the line's centre moved by
    // "shift_first", a column number's glyphs centred on it; across them
    // outwards from the grid, the nearest number "shift_first" out. Column
    // numbers step by "interval"; row numbers step by "interval" between
    // one-digit numbers and further apart when wider ones need the gap.
    TAV::TS_VECTOR2 CluePosition(int line, int index) const;
    // The font the clue is drawn in; null when no font is known.
    const TAV::TC_FONT* FontFor(int line, int index) const;
    // The box of the clue's rendered glyphs on the screen; empty without a font.
    ClueBox NumberBoxAt(int line, int index) const;
    // How far out from the grid the numbers reach, with a margin beyond the
    // outermost one (one interval beyond its centre for a one-digit number).
    int Depth() const;

    int mode;
    TAV::TC_FONT* font = nullptr;
    const std::vector<GG_CLUE_LINE>* lines = nullptr;
    std::vector<std::unique_ptr<TAV::G_ANIMATION>> strikes;
    TAV::TS_COLOR crossColor = kDefaultClueCrossColor;
    TAV::TS_COLOR color = kDefaultClueColor;
    std::string fontName;
    TAV::TC_FONT* smallFont = nullptr;
    std::string smallFontName;
    TAV::G_ANIMATION strikeTemplate;
    TAV::TS_VECTOR2 shiftFirst;
    int interval = kDefaultClueInterval;
    TAV::TS_VECTOR2 origin;
    int groupShift = 0;
    int lineStep = 0;
    int lineCount = 0;
    int groupSize = 1;

private:
    void StartStrike(GG_CLUE& clue, TAV::TS_VECTOR2 at);
    int LineLength(int line) const;
    int ClueLength(int line, int index) const;
    // Row numbers: the screen x of the clue's centre, walking out from the
    // grid past the nearer numbers of its line.
    float RowClueX(int line, int index) const;
    void FindFonts(const TAV::FontCatalogue& fonts);
};

}  // namespace game
