// The buy button's five conditions.
#include "game/shell/screens/shop/shop_buy_rule.h"

namespace game {

namespace {

bool refillHealthAllowed(const ShopBuySituation& situation) {
    return situation.hearts < situation.maximumHearts;
}

// A hint refill only makes sense inside a level that has run out of hints,
// for a profile that starts levels with hints at all.
bool refillHintAllowed(const ShopBuySituation& situation) {
    return situation.levelActive && situation.hasProfile && situation.hintsLeftInLevel <= 0 && situation.startHints > 0;
}

}  // namespace

bool shopBuyEnabled(const ShopBuySituation& situation) {
    if (!situation.callerAllows || !situation.offered) {
        return false;
    }
    if (situation.gameplayOnly && !situation.levelActive) {
        return false;
    }
    if (situation.itemName == kRefillHealthItem && !refillHealthAllowed(situation)) {
        return false;
    }
    if (situation.itemName == kRefillHintItem && !refillHintAllowed(situation)) {
        return false;
    }
    return true;
}

}  // namespace game
