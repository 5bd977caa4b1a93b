// Buying store items with coins and delivering in-app purchases by value.
#include "engine/player/store_purchase.h"

#include <string>

namespace TAV {

int buyWithCoins(gPlayer& profile, uint32_t& coins, const gStoreItem& item) {
    // Compared wide: a price is an int, the balance unsigned.
    if (static_cast<int64_t>(coins) < static_cast<int64_t>(item.price)) {
        return kTooFewCoins;
    }
    profile.setCount(item.name, profile.count(item.name) + 1);
    coins = static_cast<uint32_t>(static_cast<int64_t>(coins) - item.price);
    return kBought;
}

int deliverByValue(gPlayer& profile, const gStoreItemList& items, std::string_view itemName) {
    const std::string name(itemName);
    const gStoreItem* tier = items.find(name, profile.count(name));
    if (tier == nullptr || tier->value < 0) {
        return kNothingToDeliver;
    }
    profile.setCount(name, tier->value);
    return kDelivered;
}

}  // namespace TAV
