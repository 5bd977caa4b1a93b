// Buying packs and store items with coins: exact prices, too few coins,
// damaged prices and unknown packs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/player/g_store_item.h"
#include "game/shell/screens/shop/coin_purchase.h"

namespace game::testing {
namespace {

// The pack id given to the only pack in the test profile.
constexpr uint32_t kLockedPack = 3;

// Coins live in statistics.score; the pack has two levels whose lock starts at 1, as the refused
// purchases show.
GG_PLAYER profileWithCoins(uint32_t coins) {
    GG_PLAYER profile;
    profile.statistics.score = coins;
    PackProgress pack;
    pack.id = kLockedPack;
    pack.levels.resize(2);
    profile.packs.push_back(pack);
    return profile;
}

struct PackCase {
    uint32_t coins;
    int price;
    CoinPurchase result;
    uint32_t coinsAfter;
    uint8_t firstLockAfter;
};

// Exact coins leave 0 and 500 for 300 leaves 200; one coin short, or a negative price, is refused
// as too few coins with coins and lock untouched. The second level stays locked in every case.
TEST(BuyPackWithCoins, PaysThePriceAndOpensTheFirstLevelOnly) {
    const std::vector<PackCase> cases{{300, 300, CoinPurchase::Bought, 0, 0},
                                      {500, 300, CoinPurchase::Bought, 200, 0},
                                      {299, 300, CoinPurchase::TooFewCoins, 299, 1},
                                      {300, -50, CoinPurchase::TooFewCoins, 300, 1}};
    for (const PackCase& c : cases) {
        GG_PLAYER profile = profileWithCoins(c.coins);
        EXPECT_EQ(buyPackWithCoins(profile, kLockedPack, c.price), c.result) << c.coins << " for " << c.price;
        EXPECT_EQ(profile.statistics.score, c.coinsAfter);
        EXPECT_EQ(profile.packs[0].levels[0].lock, c.firstLockAfter);
        EXPECT_EQ(profile.packs[0].levels[1].lock, 1);
    }
}

// An id that matches no pack, and a pack with no levels, both return Unknown and take no coins.
TEST(BuyPackWithCoins, AnUnknownOrEmptyPackCostsNothing) {
    GG_PLAYER profile = profileWithCoins(1000);
    EXPECT_EQ(buyPackWithCoins(profile, 99, 10), CoinPurchase::Unknown);
    profile.packs[0].levels.clear();
    EXPECT_EQ(buyPackWithCoins(profile, kLockedPack, 10), CoinPurchase::Unknown);
    EXPECT_EQ(profile.statistics.score, 1000u);
}

// 450 coins buy one 400-coin item, leaving 50 and raising the count from 5 to 6; the second try
// with 50 coins changes nothing.
TEST(BuyItemWithCoins, RaisesTheCountByOneForThePrice) {
    TAV::gStoreItem hearts;
    hearts.name = "health";
    hearts.price = 400;
    GG_PLAYER profile = profileWithCoins(450);
    profile.setCount("health", 5);
    EXPECT_EQ(buyItemWithCoins(profile, hearts), CoinPurchase::Bought);
    EXPECT_EQ(profile.count("health"), 6);
    EXPECT_EQ(profile.statistics.score, 50u);
    EXPECT_EQ(buyItemWithCoins(profile, hearts), CoinPurchase::TooFewCoins);
    EXPECT_EQ(profile.count("health"), 6);
    EXPECT_EQ(profile.statistics.score, 50u);
}

}  // namespace
}  // namespace game::testing
