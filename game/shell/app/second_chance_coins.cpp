// The coin edition's second chance: the offer, the payment and its price line.
#include "game/shell/app/second_chance_coins.h"

#include "engine/player/g_store_item_list.h"
#include "engine/resources/localisation_table.h"
#include "engine/runtime/utf.h"
#include "engine/runtime/wide_format.h"
#include "game/shell/screens/shop/coin_purchase.h"

namespace game {

namespace {

// This one name is both the store item and the profile's count key.
constexpr const char* kSecondChanceItem = "second_chance";
constexpr const char* kHeldFormatKey = "gp_second_chance_price_held";
constexpr const char* kCoinsFormatKey = "gp_second_chance_price_coins";

std::u16string formatOf(const TAV::LocalisationTable* texts, const char* key) {
    // Without a localisation table, the key itself serves as the format.
    return texts != nullptr ? texts->wideText(key) : TAV::utf8ToUtf16(key);
}

void useOneHeld(GG_PLAYER& profile) {
    // The held count drops by one. The callers reach this only after confirming a held one or
    // buying one.
    profile.setCount(kSecondChanceItem, profile.count(kSecondChanceItem) - 1);
}

}  // namespace

SecondChanceOffer secondChanceOffer(const GG_PLAYER& profile, const TAV::gStoreItemList& store) {
    SecondChanceOffer offer;
    offer.held = profile.count(kSecondChanceItem);
    // The profile's coins are its score statistic.
    offer.coins = profile.statistics.score;
    // A held second chance is always used before coins. For example, with held 2, the payment is
    // FromStock and price stays 0.
    if (offer.held > 0) {
        offer.payment = SecondChancePayment::FromStock;
        return offer;
    }
    offer.item = store.find(kSecondChanceItem, offer.held);
    // No store item leaves the payment as NotSold, with price 0.
    if (offer.item == nullptr) {
        return offer;
    }
    offer.price = offer.item->price;
    // A negative price can never be paid. For example, price 50 with 40 coins gives TooFewCoins,
    // while 50 coins give WithCoins.
    const bool canPay = offer.price >= 0 && offer.coins >= static_cast<uint32_t>(offer.price);
    offer.payment = canPay ? SecondChancePayment::WithCoins : SecondChancePayment::TooFewCoins;
    return offer;
}

bool canPay(const SecondChanceOffer& offer) {
    return offer.payment == SecondChancePayment::FromStock || offer.payment == SecondChancePayment::WithCoins;
}

bool payForSecondChance(GG_PLAYER& profile, const TAV::gStoreItemList& store) {
    const SecondChanceOffer offer = secondChanceOffer(profile, store);
    switch (offer.payment) {
        case SecondChancePayment::FromStock:
            useOneHeld(profile);
            return true;
        case SecondChancePayment::WithCoins:
            // Bought into the stock like a shop purchase, then used at once.
            if (buyItemWithCoins(profile, *offer.item, {store}).result != CoinPurchase::Bought) {
                // If the coin purchase is refused, nothing is taken from the stock and the payment
                // is refused.
                return false;
            }
            useOneHeld(profile);
            return true;
        default:
            return false;
    }
}

std::u16string secondChancePriceText(const SecondChanceOffer& offer, const TAV::LocalisationTable* texts) {
    switch (offer.payment) {
        case SecondChancePayment::FromStock:
            // The held format receives the number held.
            return TAV::wideFormatString(formatOf(texts, kHeldFormatKey), offer.held);
        case SecondChancePayment::WithCoins:
        // A shortage still shows the coin line, with the price and the coins, so the player sees
        // both.
        case SecondChancePayment::TooFewCoins:
            return TAV::wideFormatString(formatOf(texts, kCoinsFormatKey), offer.price, static_cast<int>(offer.coins));
        default:
            // NotSold yields an empty line.
            return {};
    }
}

}  // namespace game
