// gLevel_Item: one level of a pack's level pages: the page item's looks plus
// the level number and a row of three stars, earned ones gold.
#pragma once

#include <memory>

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

private:
    void drawStars() const;
};

}  // namespace game
