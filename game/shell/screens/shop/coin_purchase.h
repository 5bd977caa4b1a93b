// Buying with coins, as plain changes to a profile: a locked pack's first
// level, or a store item delivered as the purchase service would deliver it.
// The screens ask, save and refresh around these.
#pragma once

#include <cstdint>

#include "game/puzzle/records/gg_player.h"
#include "game/puzzle/records/store_delivery.h"

namespace TAV {
class gStoreItem;
}

namespace game {

enum class CoinPurchase { Bought, TooFewCoins, Unknown };

// Unlocks the first level of the profile's pack `packId` for `price` coins;
// the pack stays bought, so a later win cannot close it again.
CoinPurchase buyPackWithCoins(GG_PLAYER& profile, uint32_t packId, int price);

struct CoinItemPurchase {
    CoinPurchase result = CoinPurchase::Unknown;
    StoreDelivery delivery;
};

// Delivers the item for its price. Too few coins, or nothing left to
// deliver (the last tier already held), costs nothing and changes nothing.
CoinItemPurchase buyItemWithCoins(GG_PLAYER& profile, const TAV::gStoreItem& item, const StoreShelf& shelf);

}  // namespace game
