// Coin purchases of packs and store items.
#include "game/shell/screens/shop/coin_purchase.h"

#include "engine/player/g_store_item.h"

namespace game {

namespace {

// A negative price is a damaged file, never a gift of coins.
bool canPay(const GG_PLAYER& profile, int price) {
    return price >= 0 && profile.statistics.score >= static_cast<uint32_t>(price);
}

void pay(GG_PLAYER& profile, int price) {
    profile.statistics.score -= static_cast<uint32_t>(price);
}

}  // namespace

CoinPurchase buyPackWithCoins(GG_PLAYER& profile, uint32_t packId, int price) {
    PackProgress* pack = profile.findPack(packId);
    if (pack == nullptr || pack->levels.empty()) {
        return CoinPurchase::Unknown;
    }
    if (!canPay(profile, price)) {
        return CoinPurchase::TooFewCoins;
    }
    pay(profile, price);
    pack->levels.front().lock = 0;
    return CoinPurchase::Bought;
}

CoinPurchase buyItemWithCoins(GG_PLAYER& profile, const TAV::gStoreItem& item) {
    if (!canPay(profile, item.price)) {
        return CoinPurchase::TooFewCoins;
    }
    pay(profile, item.price);
    profile.setCount(item.name, profile.count(item.name) + 1);
    return CoinPurchase::Bought;
}

}  // namespace game
