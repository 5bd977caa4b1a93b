// The row and column highlight.
#include "game/puzzle/effects/gg_highlight.h"

#include "engine/render/font_catalogue.h"
#include "engine/resources/required_attributes.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/text_parse.h"
#include "game/puzzle/effects/gg_clue_band.h"

namespace game {

using namespace TAV;

namespace {

constexpr const char* kRequiredAttributes[] = {"vertical", "horisontal", "font", "font_color", "shift"};

}  // namespace

bool GG_HIGHLIGHT::Load(pugi::xml_node element) {
    // Nothing is read until the element and all five attributes are known to exist, so a failed
    // Load leaves the highlight unchanged.
    if (!element) {
        reportError("Ambient: \"highlight\" is missing");
        return false;
    }
    if (const char* missing = firstMissingAttribute(element, kRequiredAttributes)) {
        reportError(std::string("Ambient: \"highlight\" has no \"") + missing + "\"");
        return false;
    }
    vertical.setFileName(std::string(readText(element.attribute("vertical"))));
    horizontal.setFileName(std::string(readText(element.attribute("horisontal"))));
    // These hot spots match the positions Show sets. The column band hangs down from the board's
    // top edge at the column centre. The row band runs right from the board's left edge at the row
    // centre.
    vertical.setSpriteHotSpot(kHotSpotUpperMiddle);
    horizontal.setSpriteHotSpot(kHotSpotMiddleLeft);
    fontName = std::string(readText(element.attribute("font")));
    parseColorHex(readText(element.attribute("font_color")), fontColor);
    parseVector2(readText(element.attribute("shift")), shift);
    return true;
}

// Place stores the board geometry used by Tile and Show, and hides the highlight until the next
// Show.
void GG_HIGHLIGHT::Place(const GG_LEVEL_SETTINGS& settings) {
    corner_ = settings.corner;
    boardSize_ = {static_cast<float>(settings.boardSize.x), static_cast<float>(settings.boardSize.y)};
    cellSize_ = settings.elSize;
    shown = false;
    Tile();
}

void GG_HIGHLIGHT::Tile() {
    // Each band is one cell thick and spans the board. A 400x300 board with 20x20 cells gives a
    // 400x20 row band and a 20x300 column band.
    TilePicture(horizontal, boardSize_.x, cellSize_.y);
    TilePicture(vertical, cellSize_.x, boardSize_.y);
}

void GG_HIGHLIGHT::Show(bool on, TS_VECTOR2 centre) {
    shown = on;
    // Positions change only when turning on; turning off keeps the last ones.
    if (on) {
        horizontal.transform()->setPosition(corner_.x, centre.y);
        vertical.transform()->setPosition(centre.x, corner_.y);
    }
}

void GG_HIGHLIGHT::Draw() {
    if (shown) {
        horizontal.draw();
        vertical.draw();
    }
}

void GG_HIGHLIGHT::LoadResources() {
    horizontal.bindTexture();
    vertical.bindTexture();
    // Tiling runs again after binding, so the size and repeat are set on the bound pictures
    // whichever of Place and LoadResources runs last.
    Tile();
    // Without a catalogue the font stays null, and whoever draws the selection counts receives
    // that null.
    font = fontCatalogue != nullptr ? fontCatalogue->find(fontName) : nullptr;
}

void GG_HIGHLIGHT::ReleaseResources() {
    font = nullptr;
    horizontal.unbindTexture();
    vertical.unbindTexture();
}

}  // namespace game
