// Buying a store item.
#include "game/shell/screens/shop/shop_purchase.h"

#include "engine/gui/windows/g_window_manager.h"
#include "engine/player/g_store_item.h"
#include "engine/player/tc_igp_manager.h"
#include "game/shell/app/g_game.h"
#include "game/shell/screens/shop/coin_purchase.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/screens/finish_pause/level_session.h"

namespace game {

bool inAppEdition() {
    // An edition counts as in-app when it names an in-app file.
    return gGAME != nullptr && !gGAME->edition().inappFile.empty();
}

void buyStoreItem(const TAV::gStoreItem& item) {
    GG_PLAYER* player = gGAME != nullptr ? gGAME->profiles().current() : nullptr;
    if (player == nullptr) {
        return;
    }
    if (inAppEdition()) {
        // Only the platform purchase is requested here; nothing is delivered or saved in this
        // branch.
        TAV::TC_IGP_MANAGER::instance()->purchase(item.InAppKey);
        return;
    }
    if (gameObjects == nullptr) {
        return;
    }
    const CoinItemPurchase bought =
        buyItemWithCoins(*player, item, {*gameObjects->storeItems, gameObjects->trophies.get()});
    if (bought.result != CoinPurchase::Bought) {
        return;
    }
    // After a coin purchase, the running level is told about its item, any trophy is awarded,
    // every profile is saved, and all windows are refreshed so coins and buy buttons show the new
    // score.
    if (!bought.delivery.levelItem.empty()) {
        level_session::itemBought(bought.delivery.levelItem);
    }
    if (bought.delivery.trophyWon != nullptr) {
        gGAME->trophies().award(bought.delivery.trophyWon);
    }
    gGAME->profiles().saveAll();
    if (gameObjects != nullptr && gameObjects->windows != nullptr) {
        gameObjects->windows->refreshAll();
    }
}

}  // namespace game
