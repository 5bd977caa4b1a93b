// Buying with coins, as plain changes to a profile: a locked pack's first
// level, or the next count of a store item. The screens ask, save and
// refresh around these.
#pragma once

#include <cstdint>

#include "game/puzzle/records/gg_player.h"

namespace TAV {
class gStoreItem;
}

namespace game {

enum class CoinPurchase { Bought, TooFewCoins, Unknown };

// Unlocks the first level of the profile's pack `packId` for `price` coins.
CoinPurchase buyPackWithCoins(GG_PLAYER& profile, uint32_t packId, int price);
// Raises the profile's count of the item by one for its price.
CoinPurchase buyItemWithCoins(GG_PLAYER& profile, const TAV::gStoreItem& item);

}  // namespace game
