// GG_CLUE_PAINTER: draws the clue numbers of the rows (left of the grid) or
// of the columns (above it) and runs the strike animations of done clues.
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

    // The look from a "numbersLeft"/"numbersUp" node and the layout across
    // the lines. False (lastError set) when an attribute is missing.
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

    // Where the clue at `index` of line `line` is drawn: across the lines
    // outwards from the grid by "shift_first" and "interval", along them on
    // the line's centre moved by "shift_first".
    TAV::TS_VECTOR2 CluePosition(int line, int index) const;
    // How far out from the grid the longest line's numbers reach, with a
    // margin of one interval beyond the outermost number's centre.
    int Depth() const;

    int mode;
    TAV::TC_FONT* font = nullptr;
    const std::vector<GG_CLUE_LINE>* lines = nullptr;
    std::vector<std::unique_ptr<TAV::G_ANIMATION>> strikes;
    TAV::TS_COLOR crossColor = kDefaultClueCrossColor;
    TAV::TS_COLOR color = kDefaultClueColor;
    std::string fontName;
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
};

}  // namespace game
