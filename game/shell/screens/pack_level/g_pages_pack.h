// gPages_Pack: the pack pages, one gPackItem per pack of the packs
// description, and what choosing one does in each kind of edition: open its
// levels, ask to unlock it, or sell it for coins.
#pragma once

#include <string>

#include "engine/gui/windows/g_pages.h"

namespace game {

class gPackItem;

class gPages_Pack : public TAV::gPages {
public:
    // Items whose "key" names no pack are dropped.
    TAV::G_PAGES_ITEM* createItem(pugi::xml_node element, int index) override;
    void onItemClicked(TAV::G_PAGES_ITEM* item) override;
    // Every item's look from the current profile.
    void refresh();

    std::string chosenKey;

private:
    void choosePackInFreeEdition(const gPackItem& item);
    void choosePackForCoins(const gPackItem& item);
};

}  // namespace game
