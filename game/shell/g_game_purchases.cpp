// gGame as the purchase delegate: the busy overlay while a purchase runs,
// the notices, and delivery of a bought product by its name.
#include "engine/gui/windows/g_window_manager.h"
#include "engine/player/g_condition.h"
#include "engine/player/g_store_item_list.h"
#include "engine/player/g_trophy_list.h"
#include "engine/player/tc_igp_product.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/shell/g_game.h"
#include "game/shell/game_objects.h"
#include "game/puzzle/trophies/trophy_rules.h"

namespace game {

namespace {

constexpr const char* kHealthItem = "health";
constexpr const char* kErrorsItem = "errors";
constexpr const char* kSecondChanceProduct = "second_chance";
constexpr const char* kBuyAction = "buy";

// The store item's value for the profile's current count of that item;
// negative when the store has no such step.
int boughtCount(const GG_PLAYER& profile, const char* item) {
    // Looks up the store item by name and the profile's current count of it. gameObjects is
    // assumed to exist.
    const TAV::gStoreItem* found = gameObjects->storeItems->find(item, profile.count(item));
    return found != nullptr ? found->value : -1;
}

// Empties the refill queue, then gains hearts until GainHeart reports no more.
void refillAllHearts(GG_PLAYER& profile) {
    profile.hearts.queue.clear();
    while (profile.GainHeart()) {
    }
}

}  // namespace

void gGame::productsUpdated() {
    if (TAV::G_WINDOW* shop = findWindow("Shop")) {
        shop->onRefresh();
    }
}

// purchaseDone_ is reset at each start, so the failure notice below reflects only this purchase.
void gGame::purchaseStarted() {
    purchaseBusy_ = true;
    purchaseDone_ = false;
    purchaseAnimation_.play();
}

// A second chance that failed without being cancelled is offered again by the scene. The failure
// window is skipped when a success already arrived for this purchase.
void gGame::purchaseFailed(TAV::TC_IGP_PRODUCT* product, bool cancelled) {
    purchaseBusy_ = false;
    if (product != nullptr && !cancelled && product->name == kSecondChanceProduct && gameplay_ != nullptr) {
        gameplay_->OfferSecondChance();
    }
    if (!purchaseDone_) {
        openWindow("purchase_fail", false);
    }
}

// Ignored without a profile or product. Otherwise the product is delivered, the success window
// opened, every window refreshed and all saved.
void gGame::purchaseSucceeded(TAV::TC_IGP_PRODUCT* product) {
    if (currentPlayer_ == nullptr || product == nullptr) {
        return;
    }
    deliverProduct(product->name);
    purchaseDone_ = true;
    openWindow("purchase_success", false);
    gameObjects->windows->refreshAll();
    SaveAll();
}

void gGame::tellScene(std::string_view action, std::string_view item) {
    if (gameplay_ != nullptr) {
        gameplay_->OnPurchase(action, item);
    }
}

// Products are chosen by name prefix, except "refill_health" and the second chance, which must
// match exactly. An unmatched name delivers nothing. Pack products unlock every pack the profile
// ties to the name. They unlock each pack's first level only when the edition says so.
void gGame::deliverProduct(const std::string& productName) {
    GG_PLAYER& profile = *currentPlayer_;
    if (productName.starts_with("pack")) {
        for (PackProgress* pack : profile.packsForProduct(productName)) {
            pack->lock = 0;
            if (edition().unlockPackImmediately && !pack->levels.empty()) {
                pack->levels.front().lock = 0;
            }
        }
    } else if (productName.starts_with(kHealthItem)) {
        // A negative count means the store has no step for the current count; the purchase then
        // changes nothing.
        const int hearts = boughtCount(profile, kHealthItem);
        if (hearts >= 0) {
            profile.setCount(kHealthItem, hearts);
            refillAllHearts(profile);
            tellScene(kBuyAction, kHealthItem);
            if (gameObjects->trophies->evaluate(kLivesTrophy, TAV::gCondition::measuredInt(kMeasuredHealth, hearts))) {
                ShowTrophy(gameObjects->trophies->find(kLivesTrophy));
            }
        }
    } else if (productName.starts_with(kErrorsItem)) {
        const int errors = boughtCount(profile, kErrorsItem);
        if (errors >= 0) {
            profile.setCount(kErrorsItem, errors);
            tellScene(kBuyAction, kErrorsItem);
        }
    } else if (productName == "refill_health") {
        refillAllHearts(profile);
    } else if (productName == kSecondChanceProduct) {
        if (gameplay_ != nullptr) {
            gameplay_->ContinueLevel();
        }
        profile.GainHeart();
    }
}

}  // namespace game
