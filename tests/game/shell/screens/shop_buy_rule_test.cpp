// The shop's buy button: the five conditions, each able to refuse alone.
#include <gtest/gtest.h>

#include <functional>

#include "game/shell/screens/shop/shop_buy_rule.h"

namespace game::testing {
namespace {

// A situation in which an ordinary offered item can be bought.
ShopBuySituation buyable(const char* name) {
    // The baseline sets every field so that shopBuyEnabled is true. Each case then changes only
    // what it names.
    ShopBuySituation situation;
    situation.callerAllows = true;
    situation.offered = true;
    situation.itemName = name;
    situation.hasProfile = true;
    // 2 hearts of 5, so a heart refill is allowed in the baseline.
    situation.hearts = 2;
    situation.maximumHearts = 5;
    // The baseline has an active level with 0 hints left and a start of 3, so a hint refill is
    // allowed.
    situation.levelActive = true;
    situation.hintsLeftInLevel = 0;
    situation.startHints = 3;
    return situation;
}

struct BuyCase {
    const char* what;
    const char* item;
    // Mutates the buyable baseline before the rule is asked.
    std::function<void(ShopBuySituation&)> change;
    bool enabled;
};

class ShopBuyButton : public ::testing::TestWithParam<BuyCase> {};

TEST_P(ShopBuyButton, IsEnabledOnlyWhenEveryConditionHolds) {
    ShopBuySituation situation = buyable(GetParam().item);
    GetParam().change(situation);
    EXPECT_EQ(shopBuyEnabled(situation), GetParam().enabled) << GetParam().what;
}

// Heart refill: refused at 5 of 5 hearts, allowed at 4. Hint refill: refused with hints left,
// outside a level, with a start of 0 hints or without a profile.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ShopBuyButton,
    ::testing::Values(BuyCase{"an offered item the profile can pay", "health", [](ShopBuySituation&) {}, true},
                      BuyCase{"too few coins", "health", [](ShopBuySituation& s) { s.callerAllows = false; }, false},
                      BuyCase{"sold out", "health", [](ShopBuySituation& s) { s.offered = false; }, false},
                      BuyCase{"gameplay-only item outside a level", "second_chance",
                              [](ShopBuySituation& s) {
                                  // gameplayOnly is false in the baseline. It is set only here and
                                  // in the next case, which shows the same item is allowed inside
                                  // a level.
                                  s.gameplayOnly = true;
                                  s.levelActive = false;
                              },
                              false},
                      BuyCase{"gameplay-only item in a level", "second_chance",
                              [](ShopBuySituation& s) { s.gameplayOnly = true; }, true},
                      BuyCase{"heart refill with full hearts", kRefillHealthItem,
                              [](ShopBuySituation& s) { s.hearts = 5; }, false},
                      BuyCase{"heart refill with a heart missing", kRefillHealthItem,
                              [](ShopBuySituation& s) { s.hearts = 4; }, true},
                      BuyCase{"hint refill with hints left", kRefillHintItem,
                              [](ShopBuySituation& s) { s.hintsLeftInLevel = 1; }, false},
                      BuyCase{"hint refill outside a level", kRefillHintItem,
                              [](ShopBuySituation& s) { s.levelActive = false; }, false},
                      BuyCase{"hint refill for a profile starting without hints", kRefillHintItem,
                              [](ShopBuySituation& s) { s.startHints = 0; }, false},
                      BuyCase{"hint refill without a profile", kRefillHintItem,
                              [](ShopBuySituation& s) { s.hasProfile = false; }, false},
                      BuyCase{"hint refill in a level out of hints", kRefillHintItem, [](ShopBuySituation&) {}, true}));

// Score 90 against a price of 100, then a trophy bonus of 10: the caller's
// wish is what changes, and the button follows it on the next refresh.
TEST(ShopBuyButton, FollowsTheScoreOnRefresh) {
    ShopBuySituation situation = buyable("errors");
    const int price = 100;
    int score = 90;
    // The comparison is >=, so a score equal to the price is enough: 90 fails, 100 passes.
    situation.callerAllows = score >= price;
    EXPECT_FALSE(shopBuyEnabled(situation));
    score += 10;
    situation.callerAllows = score >= price;
    EXPECT_TRUE(shopBuyEnabled(situation));
}

}  // namespace
}  // namespace game::testing
