// A pack once bought stays open: the purchase is kept among the profile's
// items, so that the packs judged again by stars after a win leave it open.
// A profile saved before purchases were kept has no such item and reads as
// having bought nothing.
#pragma once

#include <cstdint>
#include <string>

#include "game/puzzle/records/gg_player.h"

namespace game {

// The item that marks the pack `packId` as bought.
std::string packPurchaseItem(uint32_t packId);

void markPackBought(GG_PLAYER& profile, uint32_t packId);
bool packBought(const GG_PLAYER& profile, uint32_t packId);

}  // namespace game
