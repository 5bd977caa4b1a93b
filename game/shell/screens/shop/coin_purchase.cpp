// Coin purchases of packs and store items.
#include "game/shell/screens/shop/coin_purchase.h"

#include "engine/player/g_store_item.h"
#include "game/puzzle/records/pack_purchase.h"

namespace game {

namespace {

// A negative price is a damaged file, never a gift of coins.
bool canPay(const GG_PLAYER& profile, int price) {
    // The sign is tested first, so the cast to unsigned only ever sees prices of zero or more.
    return price >= 0 && profile.statistics.score >= static_cast<uint32_t>(price);
}

void pay(GG_PLAYER& profile, int price) {
    // Called only after canPay has held, so the subtraction cannot go below zero.
    profile.statistics.score -= static_cast<uint32_t>(price);
}

}  // namespace

CoinPurchase buyPackWithCoins(GG_PLAYER& profile, uint32_t packId, int price) {
    PackProgress* pack = profile.findPack(packId);
    // A pack with no levels has no first level to unlock, and it is refused before any coins are
    // checked.
    if (pack == nullptr || pack->levels.empty()) {
        return CoinPurchase::Unknown;
    }
    if (!canPay(profile, price)) {
        return CoinPurchase::TooFewCoins;
    }
    // Order: coins taken, first level unlocked, then the pack marked as bought.
    pay(profile, price);
    pack->levels.front().lock = 0;
    markPackBought(profile, packId);
    return CoinPurchase::Bought;
}

CoinItemPurchase buyItemWithCoins(GG_PLAYER& profile, const TAV::gStoreItem& item, const StoreShelf& shelf) {
    CoinItemPurchase purchase;
    if (!canPay(profile, item.price)) {
        purchase.result = CoinPurchase::TooFewCoins;
        return purchase;
    }
    // Delivered before paying. If nothing is given, result stays Unknown and the score is left
    // untouched.
    purchase.delivery = deliverStoreItem(profile, item.name, shelf);
    if (!purchase.delivery.given) {
        return purchase;
    }
    pay(profile, item.price);
    purchase.result = CoinPurchase::Bought;
    return purchase;
}

}  // namespace game
