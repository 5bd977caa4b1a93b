// gPages_Level: the level pages of one pack, one gLevel_Item per level
// place, showing the current profile's locks and stars; choosing an open
// level starts it behind the fade, and without hearts offers the shop; a
// locked own puzzle tells why.
#pragma once

#include "engine/gui/windows/g_pages.h"

namespace game {

class gPages_Level : public TAV::gPages {
public:
    TAV::G_PAGES_ITEM* createItem(pugi::xml_node element, int index) override;
    void onItemClicked(TAV::G_PAGES_ITEM* item) override;
    int update() override;
    // Takes the pack and refreshes the looks.
    void showPack(int packId);
    void refresh();

    int packKey = -1;
    int chosenIndex = -1;

private:
    bool isOwnPuzzles() const;
};

}  // namespace game
