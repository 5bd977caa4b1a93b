// The bought mark of a pack, as a profile item.
#include "game/puzzle/records/pack_purchase.h"

namespace game {

namespace {

constexpr const char* kPackPurchasePrefix = "bought_pack_";

}  // namespace

std::string packPurchaseItem(uint32_t packId) {
    return kPackPurchasePrefix + std::to_string(packId);
}

void markPackBought(GG_PLAYER& profile, uint32_t packId) {
    profile.setCount(packPurchaseItem(packId), 1);
}

bool packBought(const GG_PLAYER& profile, uint32_t packId) {
    return profile.count(packPurchaseItem(packId)) > 0;
}

}  // namespace game
