// Buying a store item from the shop: through the purchase manager in
// editions with in-app products, otherwise at once for coins.
#pragma once

namespace TAV {
class gStoreItem;
}

namespace game {

// Nothing without a profile, or for coins the profile does not have.
void buyStoreItem(const TAV::gStoreItem& item);
bool inAppEdition();

}  // namespace game
