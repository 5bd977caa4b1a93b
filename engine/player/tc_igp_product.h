// TC_IGP_PRODUCT: one product of a platform store, as the edition's in-app
// file names it and the purchase backend describes it.
#pragma once

#include <string>

namespace TAV {

inline constexpr int kProductConsumable = 0;
inline constexpr int kProductNonConsumable = 1;
inline constexpr int kProductUndefined = 2;

struct TC_IGP_PRODUCT {
    // Only products the backend knows can be bought.
    bool available = false;
    int type = kProductUndefined;
    // The game's name; delivery goes by it ("health...", "errors...",
    // "pack...", "refill_health", "second_chance").
    std::string name;
    std::string product_id;
    // Display text filled by the backend.
    std::string price;
    int state = 0;
};

}  // namespace TAV
