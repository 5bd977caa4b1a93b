// gLevel_Item: one level of a pack's level pages: the page item's looks plus
// the level number (a solved level shows its picture instead) and a row of
// three stars, earned ones gold.
#pragma once

#include <memory>

#include "game/puzzle/levels/level_picture.h"
#include "game/shell/screens/common/level_picture_view.h"
#include "game/shell/screens/pack_level/gg_page_item.h"

namespace game {

class gLevel_Item : public GG_PAGE_ITEM {
public:
    gLevel_Item(pugi::xml_node element, int index);

    void loadResources() override;
    void releaseResources() override;
    void draw() override;

    int index;
    std::unique_ptr<TAV::G_SPRITE> star;
    int stars = 0;
    TAV::TS_POINT starOffset{};
    // Element "picture": "shift_x", "shift_y" and "side" (0: never shown).
    LevelPicture picture;
    LevelPictureView pictureView;
    TAV::TS_POINT pictureOffset{};
    int pictureSide = 0;

private:
    void drawStars() const;
};

}  // namespace game
