// GG_CLUE_BAND: the tiled strip behind one side's clue numbers, ruled
// between the lines with a thin stick and between blocks with a thick one.
#pragma once

#include <memory>
#include <vector>
#include <pugixml.hpp>

#include "engine/render/g_sprite.h"

namespace game {

inline constexpr int kDefaultBandSize = 160;

// The lines a band rules: the step between two lines, their count, how many
// form a block and half the gap between blocks.
struct BandRuling {
    float lineStep = 0.0f;
    int lineCount = 0;
    int groupSize = 1;
    float halfGap = 0.0f;
};

// Where one ruling falls along the band, and whether it is a block ruling.
struct RulingMark {
    float offset = 0.0f;
    bool block = false;
};

class GG_CLUE_BAND {
public:
    // "size" and the three pictures, each optional.
    void Load(pugi::xml_node element);
    // Length along the board edge; a band on the left side is turned to run
    // up the board from `origin`.
    void Place(TAV::TS_VECTOR2 origin, float length, float rotation, const BandRuling& ruling);
    // Shortens the band (never lengthens it) to `depth` pixels out from the
    // board, so a board with short clues gets a short band.
    void FitDepth(int depth);
    void LoadResources();
    void ReleaseResources();
    void Draw();

    int size = kDefaultBandSize;
    float length = 0.0f;
    BandRuling ruling;
    std::unique_ptr<TAV::G_SPRITE> picture;
    std::unique_ptr<TAV::G_SPRITE> stick;
    std::unique_ptr<TAV::G_SPRITE> stickBlock;
    TAV::TS_TRANSFORM transform;

private:
    // The picture tiled over the band and the rulings as deep as the band.
    void ApplySize();
};

// The rulings of a band in drawing order: block rulings on the first and
// last line and every group boundary, centred in the block gap; thin ones
// between.
std::vector<RulingMark> RulingMarks(const BandRuling& ruling);

// Stretches a picture to (width, height) and repeats its texture over that
// size instead of scaling it.
void TilePicture(TAV::G_SPRITE& picture, float width, float height);

}  // namespace game
