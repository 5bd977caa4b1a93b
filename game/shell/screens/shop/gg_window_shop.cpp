// GG_WINDOW_SHOP: refreshing the offers and what closing the shop does.
#include "game/shell/screens/shop/gg_window_shop.h"

#include <memory>
#include <string>

#include "engine/gui/windows/g_window_manager.h"
#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/player/tc_igp_manager.h"
#include "engine/runtime/utf.h"
#include "game/shell/app/g_game.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/screens/shop/g_pages_shop.h"
#include "game/shell/screens/finish_pause/level_session.h"
#include "game/shell/screens/shop/shop_buy_rule.h"
#include "game/shell/screens/shop/shop_purchase.h"

namespace game {

GG_WINDOW_SHOP::GG_WINDOW_SHOP(pugi::xml_node description) : PagedWindow(description, kShopPreviousId, kShopNextId) {
    // The page list is a gPagesShop built from the same window description, with kShopPreviousId
    // and kShopNextId as its turning buttons.
    adoptPages(std::make_unique<gPagesShop>(), description);
}

gPagesShop& GG_WINDOW_SHOP::shopPages() const {
    // The static_cast holds because the constructor adopted a gPagesShop.
    return *static_cast<gPagesShop*>(pages());
}

void GG_WINDOW_SHOP::onRefresh() {
    // Offers first, then the page buttons, then the coin count from the profile's score.
    shopPages().refresh();
    updatePageButtons();
    // Restoring purchases means something only to a platform store.
    if (TAV::TC_GUI_OBJECT* restore = findById(kShopRestoreId)) {
        restore->setVisible(inAppEdition());
        restore->setEnabled(inAppEdition());
    }
    const GG_PLAYER* player = gGAME->profiles().current();
    auto* coins = dynamic_cast<TAV::TC_GUI_WLABEL*>(findById(kShopCoinsId));
    if (player != nullptr && coins != nullptr) {
        coins->text = TAV::utf8ToUtf16(std::to_string(player->statistics.score));
    }
}

void GG_WINDOW_SHOP::onHidden() {
    // While the pause menu is still open, the level is not resumed here.
    const bool pauseMenuOpen = gameObjects != nullptr && gameObjects->windows != nullptr &&
                               gameObjects->windows->findOpen(kGameMenuWindow) != nullptr;
    if (!pauseMenuOpen) {
        level_session::resume();
    }
    GG_PLAYER* player = gGAME->profiles().current();
    // A hint refill is only good for the level it was bought in.
    if (level_session::levelActive() && player != nullptr && player->count(kRefillHintItem) > 0) {
        player->setCount(kRefillHintItem, 0);
    }
}

int GG_WINDOW_SHOP::onControlEvent(int id) {
    // Returns 1 for a handled control. Restore is handled only in in-app editions; any other id
    // goes to page turning, which returns 0 if it is not a page button.
    if (id == kShopCloseId) {
        hide(false);
        return 1;
    }
    if (id == kShopRestoreId && inAppEdition()) {
        TAV::TC_IGP_MANAGER::instance()->restorePurchases();
        return 1;
    }
    return turnByButton(id) ? 1 : 0;
}

}  // namespace game
