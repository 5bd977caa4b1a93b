// gPagesShop: the offers and buying one.
#include "game/shell/screens/shop/g_pages_shop.h"

#include "engine/gui/controls/tc_gui_button5.h"
#include "game/shell/screens/shop/g_pages_shop_item.h"
#include "game/shell/screens/shop/shop_purchase.h"

namespace game {

TAV::G_PAGES_ITEM* gPagesShop::createItem(pugi::xml_node element, int index) {
    return new gPages_Shop_Item(element, index);
}

void gPagesShop::refresh() {
    for (int index = 0; index < itemCount(); ++index) {
        static_cast<gPages_Shop_Item*>(item(index))->refresh();
    }
}

// The whole item answers a click, so a disabled buy button must stop it too.
void gPagesShop::onItemClicked(TAV::G_PAGES_ITEM* clicked) {
    const auto* offer = static_cast<gPages_Shop_Item*>(clicked);
    const auto* button = dynamic_cast<const TAV::TC_GUI_BUTTON5*>(offer->control(kShopBuyId));
    if (button != nullptr && button->state == TAV::kButtonDisabled) {
        return;
    }
    if (const TAV::gStoreItem* tier = offer->offeredTier()) {
        buyStoreItem(*tier);
    }
}

}  // namespace game
