// What each store item and product gives the profile.
#include "game/puzzle/records/store_delivery.h"

#include "engine/player/g_condition.h"
#include "engine/player/store_purchase.h"
#include "game/puzzle/records/pack_purchase.h"
#include "game/puzzle/trophies/trophy_rules.h"

namespace game {

namespace {

constexpr const char* kErrorsItem = "errors";
constexpr const char* kStartHintItem = "start_hint";
constexpr const char* kRefillHealthItem = "refill_health";
constexpr const char* kRefillHintItem = "refill_hint";
constexpr const char* kSecondChanceProduct = "second_chance";
// Any product whose name starts with this is a pack product, whatever follows.
constexpr const char* kPackProductPrefix = "pack";

// The queue is cleared first; GainHeart does all the work in the empty loop, which runs until it
// reports false.
void fillHearts(GG_PLAYER& profile) {
    profile.hearts.queue.clear();
    while (profile.GainHeart()) {
    }
}

// The count rises to the store's next tier of `item`; false when the
// profile already holds the last tier (or the store has none).
bool raiseToNextTier(GG_PLAYER& profile, const std::string& item, const StoreShelf& shelf) {
    // Any outcome other than kDelivered counts as no new tier.
    return TAV::deliverByValue(profile, shelf.store, item) == TAV::kDelivered;
}

// An empty levelItem means the running level is not told of the purchase.
StoreDelivery given(std::string levelItem = {}) {
    StoreDelivery delivery;
    delivery.given = true;
    delivery.levelItem = std::move(levelItem);
    return delivery;
}

StoreDelivery moreHearts(GG_PLAYER& profile, const StoreShelf& shelf) {
    // Without a next tier nothing changes: not even the hearts are refilled.
    if (!raiseToNextTier(profile, kMaximumHeartsItem, shelf)) {
        return {};
    }
    fillHearts(profile);
    StoreDelivery delivery = given(kMaximumHeartsItem);
    // The trophy is judged on the new heart maximum, read back after the tier rose. No trophy list
    // means no trophy can be won.
    const int most = profile.count(kMaximumHeartsItem);
    if (shelf.trophies != nullptr &&
        shelf.trophies->evaluate(kLivesTrophy, TAV::gCondition::measuredInt(kMeasuredHealth, most))) {
        delivery.trophyWon = shelf.trophies->find(kLivesTrophy);
    }
    return delivery;
}

StoreDelivery openPacks(GG_PLAYER& profile, const std::string& product, const StoreShelf& shelf) {
    for (PackProgress* pack : profile.packsForProduct(product)) {
        // Every pack the product sells is opened. Only with the immediate switch, and only for a
        // pack that has levels, is its first level opened too and the purchase recorded.
        pack->lock = 0;
        if (shelf.unlockPackImmediately && !pack->levels.empty()) {
            pack->levels.front().lock = 0;
            markPackBought(profile, pack->id);
        }
    }
    return given();
}

StoreDelivery useSecondChance(GG_PLAYER& profile) {
    StoreDelivery delivery = given();
    delivery.continueLevel = true;
    // One heart comes back, and the level goes on through continueLevel.
    profile.GainHeart();
    return delivery;
}

}  // namespace

StoreDelivery deliverStoreItem(GG_PLAYER& profile, std::string_view item, const StoreShelf& shelf) {
    const std::string name(item);
    if (name == kMaximumHeartsItem) {
        return moreHearts(profile, shelf);
    }
    if (name == kErrorsItem || name == kStartHintItem) {
        // A tiered item the profile has maxed out gives an empty delivery, so nothing is owed.
        return raiseToNextTier(profile, name, shelf) ? given(name) : StoreDelivery{};
    }
    if (name == kRefillHealthItem) {
        fillHearts(profile);
        return given();
    }
    if (name == kRefillHintItem) {
        // The level's hints come back as they were at its start.
        return given(kStartHintItem);
    }
    // Every other name is counted stock: a count of 2 becomes 3, and an item never held starts
    // from whatever count reports for it.
    profile.setCount(name, profile.count(name) + 1);
    return given(name);
}

StoreDelivery deliverProduct(GG_PLAYER& profile, std::string_view product, const StoreShelf& shelf) {
    // The pack prefix is checked first, so a pack product name is never mistaken for any other
    // kind.
    if (product.starts_with(kPackProductPrefix)) {
        return openPacks(profile, std::string(product), shelf);
    }
    if (product == kSecondChanceProduct) {
        return useSecondChance(profile);
    }
    // A product named with one of these item names as its prefix delivers that bare item, so each
    // such purchase raises exactly one tier.
    for (std::string_view item : {kMaximumHeartsItem, kErrorsItem}) {
        if (product.starts_with(item)) {
            return deliverStoreItem(profile, item, shelf);
        }
    }
    if (product == kRefillHealthItem) {
        return deliverStoreItem(profile, product, shelf);
    }
    // Unknown products give an empty delivery with given false.
    return {};
}

}  // namespace game
