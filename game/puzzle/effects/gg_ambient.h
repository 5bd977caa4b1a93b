// GG_AMBIENT: the board's surroundings for one level: a frame, one picture
// per block, the two clue bands, the row and column highlight, the error
// panel and the reward counter.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/font_catalogue.h"
#include "engine/render/g_nine_slice.h"
#include "engine/render/g_sprite.h"
#include "game/puzzle/effects/gg_clue_band.h"
#include "game/puzzle/effects/gg_error_panel.h"
#include "game/puzzle/effects/gg_highlight.h"
#include "game/puzzle/levels/gg_level_settings.h"

namespace game {

class GG_AMBIENT {
public:
    // Reads the ambient's document and lays it out around the level's
    // board. False (lastError set) when the file or one of its required
    // parts ("left_ear", "up_ear", "highlight", "error_panel", "sunime") is
    // missing.
    bool SetUp(std::string_view resourceName, const GG_LEVEL_SETTINGS& settings);
    // Shortens the bands to the clues they hold.
    void FitBands(int leftDepth, int topDepth);
    void LoadResources();
    void ReleaseResources();

    // Upper-left corner of a block's picture: the corner of the block's
    // first cell.
    TAV::TS_VECTOR2 BlockOrigin(int blockColumn, int blockRow) const;
    // The share of a full block's picture the block shows: less than 1 for
    // the last block of a side that is not a whole number of blocks, whose
    // paper ends at its last cell.
    TAV::TS_VECTOR2 BlockShare(int blockColumn, int blockRow) const;
    void DrawBlocks();
    void DrawBands();
    void DrawFrame();
    void DrawRewardCounter(int reward);

    std::unique_ptr<TAV::G_NINE_SLICE> frame;
    std::unique_ptr<TAV::G_SPRITE> blockPicture;
    GG_CLUE_BAND leftBand;
    GG_CLUE_BAND topBand;
    GG_HIGHLIGHT highlight;
    GG_ERROR_PANEL errorPanel;
    TAV::FontReference rewardFont;
    TAV::TS_VECTOR2 rewardPosition;
    bool rewardEnabled = false;

private:
    bool ReadRewardCounter(pugi::xml_node element);
    void PlaceBands(const GG_LEVEL_SETTINGS& settings);
    void FitFrame();

    TAV::TS_POINT blocks_;
    TAV::TS_POINT blockCells_;
    TAV::TS_POINT grid_;
    TAV::TS_VECTOR2 fullBlock_;
    TAV::TS_VECTOR2 corner_;
    TAV::TS_POINT shiftBlock_;
    TAV::TS_POINT boardSize_;
};

}  // namespace game
