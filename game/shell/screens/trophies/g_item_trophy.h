// gItem_Trophy: one trophy on the trophy pages: its picture (won or not),
// and for a trophy not yet won the coins it pays; title and description
// in fonts of their own. The pages draw the items in three passes so that
// pictures, icons and texts each batch together.
#pragma once

#include <memory>
#include <string>

#include "engine/gui/windows/g_pages_item.h"
#include "engine/render/font_catalogue.h"
#include "engine/render/g_sprite.h"
#include "engine/runtime/ts_point.h"

namespace TAV {
class gTrophy;
}

namespace game {

// One text of the item: a font reference and its offset from the item.
struct TrophyText {
    TAV::FontReference font;
    TAV::TS_POINT shift{};
};

// A font reference from the element ("fntName", "fntColor", "fntHotSpot")
// with its "shift" (x y); an absent element gives no font.
TrophyText readTrophyText(pugi::xml_node element);
// The text at `origin` plus its shift; nothing without a font.
void drawTrophyText(const TrophyText& text, TAV::TS_VECTOR3 origin, const std::u16string& wide);

class gItem_Trophy : public TAV::G_PAGES_ITEM {
public:
    gItem_Trophy(pugi::xml_node element, int32_t itemTag);

    int getWidth() override { return size.x; }
    int getHeight() override { return size.y; }
    void loadResources() override;
    void releaseResources() override;
    // The pages draw in passes; see drawPicture, drawCoinIcon, drawTexts.
    void draw() override {}
    void update() override;

    // Looks the trophy up by name and takes its texts and pictures.
    void refresh();
    void drawPicture();
    void drawCoinIcon();
    void drawTexts();

    bool won = false;
    std::string name;
    std::u16string title;
    std::u16string description;
    int bonus = 0;
    TrophyText titleText;
    TrophyText descriptionText;
    TrophyText bonusText;
    TAV::G_SPRITE wonPicture;
    TAV::G_SPRITE unwonPicture;
    std::unique_ptr<TAV::G_SPRITE> coinIcon;
    TAV::TS_POINT size{};

private:
    // The picture's place: "pic_shift_x" and "pic_shift_y" from the item's centre.
    void placeSprite(TAV::G_SPRITE& sprite, TAV::TS_POINT shift);

    const TAV::gTrophy* trophy_ = nullptr;
    bool loaded_ = false;
};

}  // namespace game
