// gPages_Trophy: the trophy pages. While the window stands still only the
// current page is drawn; while it moves or the pages slide, every item.
// Each draw is three passes: pictures, coin icons, texts.
#pragma once

#include "engine/gui/windows/g_pages.h"

namespace game {

class gPages_Trophy : public TAV::gPages {
public:
    TAV::G_PAGES_ITEM* createItem(pugi::xml_node element, int index) override;
    void onItemClicked(TAV::G_PAGES_ITEM*) override {}
    void draw() override;
    void refresh();

    bool pageFixed = false;
};

}  // namespace game
