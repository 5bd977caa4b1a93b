// GG_HIGHLIGHT: the two tiled bands that mark the row and the column under
// the pointer, and the look of the counts written on selected cells.
#pragma once

#include <pugixml.hpp>

#include "engine/render/g_sprite.h"
#include "engine/render/tc_font.h"
#include "game/puzzle/levels/gg_level_settings.h"

namespace game {

class GG_HIGHLIGHT {
public:
    // "vertical", "horisontal", "font", "font_color" and "shift" are all
    // required; false (lastError set) when one is missing.
    bool Load(pugi::xml_node element);
    // Stretches the bands over the board's width and height.
    void Place(const GG_LEVEL_SETTINGS& settings);
    void Show(bool on, TAV::TS_VECTOR2 centre);
    void Draw();
    void LoadResources();
    void ReleaseResources();

    TAV::G_SPRITE vertical;
    TAV::G_SPRITE horizontal;
    std::string fontName;
    TAV::TC_FONT* font = nullptr;
    TAV::TS_COLOR fontColor;
    TAV::TS_VECTOR2 shift;
    bool shown = false;

private:
    void Tile();
    TAV::TS_VECTOR2 corner_;
    TAV::TS_VECTOR2 boardSize_;
    TAV::TS_VECTOR2 cellSize_;
};

}  // namespace game
