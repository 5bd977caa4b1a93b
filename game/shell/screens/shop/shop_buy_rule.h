// When the buy button of a shop item may be pressed: the five conditions
// that must all hold, as plain data so that they can be judged without the
// shop window or a running level.
#pragma once

#include <string>

namespace game {

// Items whose buy button has a rule of its own.
inline constexpr const char* kRefillHealthItem = "refill_health";
inline constexpr const char* kRefillHintItem = "refill_hint";
// The profile's count of hints a level starts with.
inline constexpr const char* kStartHintItem = "start_hint";

struct ShopBuySituation {
    // The caller's own wish: in coin editions the profile can pay the price,
    // in in-app editions always.
    bool callerAllows = false;
    bool offered = false;
    bool gameplayOnly = false;
    std::string itemName;
    bool hasProfile = false;
    int hearts = 0;
    int maximumHearts = 0;
    bool levelActive = false;
    int hintsLeftInLevel = 0;
    int startHints = 0;
};

bool shopBuyEnabled(const ShopBuySituation& situation);

}  // namespace game
