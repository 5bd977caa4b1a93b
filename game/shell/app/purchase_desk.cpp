// Purchases: the purchase service's events, the busy overlay, the products
// the scene offers, and delivery of a bought product by its name.
#include "game/shell/app/purchase_desk.h"

#include "engine/gui/windows/g_window_manager.h"
#include "engine/player/g_store_item_list.h"
#include "engine/player/g_trophy_list.h"
#include "engine/player/tc_igp_manager.h"
#include "engine/player/tc_igp_product.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/utf.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/puzzle/records/store_delivery.h"
#include "game/shell/config/g_edition_settings.h"
#include "game/shell/config/game_configuration.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/app/profile_keeper.h"
#include "game/shell/app/screen_flow.h"
#include "game/shell/app/second_chance_coins.h"
#include "game/shell/app/trophy_announcer.h"

namespace game {

namespace {

// The product name that purchaseFailed checks before the scene offers the second chance again.
// Without a purchase service, it is also the only product that secondChanceBuyer, and so priceOf,
// start and canStart, will serve.
constexpr const char* kSecondChanceProduct = "second_chance";
// The action that tellScene sends with the level item that a delivery names.
constexpr const char* kBuyAction = "buy";

}  // namespace

bool PurchaseDesk::hasPurchaseService() const {
    // This decides which path priceOf, start and canStart take: the service path when the edition
    // names an in-app file, the coin path when that name is empty.
    return !edition_.inappFile.empty();
}

void PurchaseDesk::readProducts(const std::string& fileName) {
    const TAV::RepositoryDocument document(fileName);
    // If the document does not load, the error is reported and the desk never becomes the
    // manager's delegate, so no purchase events reach it from this call.
    if (!document.loaded()) {
        TAV::reportError("Shell: the in-app products \"" + fileName + "\" cannot be read");
        return;
    }
    TAV::TC_IGP_MANAGER* purchases = TAV::TC_IGP_MANAGER::instance();
    // The desk is made the delegate before init, so it is already in place for anything init
    // reports.
    purchases->setDelegate(this);
    purchases->init(document.root(), nullptr);
}

int PurchaseDesk::readOverlay() {
    const TAV::RepositoryDocument data(kDataResource);
    const pugi::xml_node purchase = TAV::childByName(data.root(), "purchase");
    // The result is -1 when the document did not load or when it has no "purchase" child. It is 1
    // once both parts are loaded and bound.
    if (!data.loaded() || !purchase) {
        TAV::reportError("Shell: \"data data.xml\" has no purchase overlay");
        return -1;
    }
    busyAnimation_.loadFromXml(TAV::childByName(purchase, "animation"));
    busyBackground_.loadFromXml(TAV::childByName(purchase, "background"));
    // Both parts are loaded before either is bound. releaseOverlay unbinds them in the reverse
    // order.
    busyAnimation_.bindTexture();
    busyBackground_.bindTexture();
    return 1;
}

void PurchaseDesk::releaseOverlay() {
    busyBackground_.unbindTexture();
    busyAnimation_.unbindTexture();
}

void PurchaseDesk::drawOverlay() const {
    // The background is drawn first, with the busy animation over it, and the manager draws last,
    // on top of both.
    busyBackground_.draw();
    busyAnimation_.draw();
    TAV::TC_IGP_MANAGER::instance()->draw();
}

void PurchaseDesk::productsUpdated() {
    // Only the "Shop" window is refreshed, and only when the window list has it.
    if (TAV::G_WINDOW* shop = screens_.findWindow("Shop")) {
        shop->onRefresh();
    }
}

void PurchaseDesk::purchaseStarted() {
    busy_ = true;
    // delivered_ is cleared so that a failure event later in this purchase still opens the fail
    // notice, unless a success delivers first.
    delivered_ = false;
    busyAnimation_.play();
}

void PurchaseDesk::purchaseFailed(TAV::TC_IGP_PRODUCT* product, bool cancelled) {
    busy_ = false;
    // The scene offers the second chance again only when the second chance itself fails and the
    // player did not cancel, and only if a scene is attached.
    if (product != nullptr && !cancelled && product->name == kSecondChanceProduct && scene_ != nullptr) {
        scene_->OfferSecondChance();
    }
    // A success already delivered in this purchase suppresses the fail notice.
    if (!delivered_) {
        screens_.openWindow("purchase_fail", false);
    }
}

void PurchaseDesk::purchaseSucceeded(TAV::TC_IGP_PRODUCT* product) {
    // Without a profile or a product, nothing is delivered, delivered_ stays false and no notice
    // opens.
    if (profiles_.current() == nullptr || product == nullptr) {
        return;
    }
    deliver(product->name);
    // This is set after delivery, so a failure event that follows still skips "purchase_fail".
    delivered_ = true;
    screens_.openWindow("purchase_success", false);
    // All windows are refreshed so that they show what was delivered. Then every profile is saved.
    gameObjects->windows->refreshAll();
    profiles_.saveAll();
}

void PurchaseDesk::tellScene(std::string_view action, std::string_view item) {
    if (scene_ != nullptr) {
        scene_->OnPurchase(action, item);
    }
}

void PurchaseDesk::deliver(const std::string& productName) {
    // This needs a current profile: purchaseSucceeded checks for one, and start only gets here
    // with the non-null buyer, which is the current profile.
    const StoreDelivery delivery =
        deliverProduct(*profiles_.current(), productName,
                       {*gameObjects->storeItems, gameObjects->trophies.get(), edition_.unlockPackImmediately});
    // Each part of the delivery is handled on its own: continuing the level, telling the scene of
    // a level item, and awarding a trophy.
    if (delivery.continueLevel && scene_ != nullptr) {
        scene_->ContinueLevel();
    }
    if (!delivery.levelItem.empty()) {
        tellScene(kBuyAction, delivery.levelItem);
    }
    if (delivery.trophyWon != nullptr) {
        trophies_.award(delivery.trophyWon);
    }
}

GG_PLAYER* PurchaseDesk::secondChanceBuyer(std::string_view product) const {
    // The result is the current profile only for "second_chance" while the game objects exist. For
    // example, "hint" gives null, and so does a missing profile.
    return product == kSecondChanceProduct && gameObjects != nullptr ? profiles_.current() : nullptr;
}

std::optional<std::u16string> PurchaseDesk::priceOf(std::string_view product) const {
    if (!hasPurchaseService()) {
        GG_PLAYER* buyer = secondChanceBuyer(product);
        // The coin price line comes from the buyer's current offer. Any other product, or no
        // profile, gives nullopt.
        return buyer != nullptr ? std::optional(secondChancePriceText(
                                      secondChanceOffer(*buyer, *gameObjects->storeItems), gameObjects->strings.get()))
                                : std::nullopt;
    }
    const TAV::TC_IGP_PRODUCT* found = TAV::TC_IGP_MANAGER::instance()->findByName(product);
    // The service's price string is converted from UTF-8. An unknown product name gives nullopt.
    return found != nullptr ? std::optional(TAV::utf8ToUtf16(found->price)) : std::nullopt;
}

bool PurchaseDesk::start(std::string_view product) {
    if (hasPurchaseService()) {
        // Here the result only says whether the purchase began. Delivery follows through
        // purchaseSucceeded.
        return TAV::TC_IGP_MANAGER::instance()->purchase(product);
    }
    // Without a purchase service only the second chance is bought here, paid
    // in coins (or from one bought earlier in the shop) and delivered at once.
    GG_PLAYER* buyer = secondChanceBuyer(product);
    if (buyer == nullptr || !payForSecondChance(*buyer, *gameObjects->storeItems)) {
        // Without a buyer, or when payment is refused, nothing is delivered or saved.
        return false;
    }
    // Unlike purchaseSucceeded, no success window opens and delivered_ is left as it was.
    deliver(std::string(product));
    gameObjects->windows->refreshAll();
    profiles_.saveAll();
    return true;
}

bool PurchaseDesk::canStart(std::string_view product) const {
    if (hasPurchaseService()) {
        const TAV::TC_IGP_PRODUCT* found = TAV::TC_IGP_MANAGER::instance()->findByName(product);
        // The product must be known to the manager and marked available.
        return found != nullptr && found->available;
    }
    GG_PLAYER* buyer = secondChanceBuyer(product);
    // Buying is possible while a second chance is held or the coins cover the price.
    return buyer != nullptr && canPay(secondChanceOffer(*buyer, *gameObjects->storeItems));
}

}  // namespace game
