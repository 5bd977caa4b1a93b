// The two ways a store item reaches a profile: bought with coins in an
// edition without in-app products, and delivered by value after an in-app
// purchase. Plain functions over the profile's counters and coin balance, so
// the shop and the purchase delivery share one tested rule each.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/player/g_player.h"
#include "engine/player/g_store_item.h"
#include "engine/player/g_store_item_list.h"

namespace TAV {

inline constexpr int kBought = 1;
inline constexpr int kTooFewCoins = 0;

// With at least the item's price in coins: the item's counter goes up by one
// and the coins down by the price (kBought). Otherwise nothing changes
// (kTooFewCoins); the screens ask the player before it comes to that.
int buyWithCoins(gPlayer& profile, uint32_t& coins, const gStoreItem& item);

inline constexpr int kDelivered = 1;
inline constexpr int kNothingToDeliver = 0;

// The tier of `itemName` offered at the profile's current count sets the
// counter to its value; nothing changes when no tier is offered or its value
// is negative.
int deliverByValue(gPlayer& profile, const gStoreItemList& items, std::string_view itemName);

}  // namespace TAV
