// Paying for a second chance in the coin edition: one bought earlier in the
// shop is used first, otherwise the store item's price is paid in coins.
#pragma once

#include <string>

#include "game/puzzle/records/gg_player.h"

namespace TAV {
class gStoreItem;
class gStoreItemList;
class LocalisationTable;
}  // namespace TAV

namespace game {

enum class SecondChancePayment { FromStock, WithCoins, TooFewCoins, NotSold };

struct SecondChanceOffer {
    SecondChancePayment payment = SecondChancePayment::NotSold;
    int held = 0;        // second chances the profile bought earlier
    int price = 0;       // coins, when none is held
    uint32_t coins = 0;  // the profile's coins
    const TAV::gStoreItem* item = nullptr;
};

// What a second chance costs the profile now.
SecondChanceOffer secondChanceOffer(const GG_PLAYER& profile, const TAV::gStoreItemList& store);
// The profile can pay for the offer now.
bool canPay(const SecondChanceOffer& offer);
// Pays as offered; false when the profile cannot pay or the store sells none.
bool payForSecondChance(GG_PLAYER& profile, const TAV::gStoreItemList& store);
// The buy question's price line; empty when nothing is sold.
std::u16string secondChancePriceText(const SecondChanceOffer& offer, const TAV::LocalisationTable* texts);

}  // namespace game
