// gPagesShop: the shop's pages of offers; choosing one buys its next tier.
#pragma once

#include "engine/gui/windows/g_pages.h"

namespace game {

class gPagesShop : public TAV::gPages {
public:
    TAV::G_PAGES_ITEM* createItem(pugi::xml_node element, int index) override;
    void onItemClicked(TAV::G_PAGES_ITEM* item) override;
    void refresh();
};

}  // namespace game
