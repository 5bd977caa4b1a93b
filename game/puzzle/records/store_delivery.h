// Delivery of what the shop sells, one routine whether the item was paid in
// coins or through the purchase service: the profile gets the goods here,
// and the caller passes on to the running level what the delivery names.
#pragma once

#include <string>
#include <string_view>

#include "engine/player/g_store_item_list.h"
#include "engine/player/g_trophy_list.h"
#include "game/puzzle/records/gg_player.h"

namespace game {

// What a delivery looks up: the store's tiers, the trophies a delivery can
// win (null: none judged) and the edition's pack switch.
struct StoreShelf {
    const TAV::gStoreItemList& store;
    TAV::gTrophyList* trophies = nullptr;
    bool unlockPackImmediately = false;
};

struct StoreDelivery {
    // False when nothing was given: an unknown product, or a tiered item
    // whose last tier the profile already holds. Nothing is then owed.
    bool given = false;
    // The item the running level is told was bought ("buy", levelItem);
    // empty when play does not change.
    std::string levelItem;
    // A second chance used at once: the lost level goes on.
    bool continueLevel = false;
    // A trophy this delivery has just won, to be paid and announced.
    TAV::gTrophy* trophyWon = nullptr;
};

// A store item bought by name: "health", "errors" and "start_hint" rise to
// their next tier (more hearts also fill every heart), "refill_health" fills
// the hearts, "refill_hint" gives the level its starting hints again; any
// other item (a second chance in the coin edition) goes into the profile's
// stock, one more.
StoreDelivery deliverStoreItem(GG_PLAYER& profile, std::string_view item, const StoreShelf& shelf);

// A product of the purchase service by its name: "pack..." opens the packs
// that product sells, "second_chance" is used at once (the level goes on, the
// lost heart comes back), "health..." and "errors..." are those store items,
// "refill_health" is itself. Anything else gives nothing.
StoreDelivery deliverProduct(GG_PLAYER& profile, std::string_view product, const StoreShelf& shelf);

}  // namespace game
