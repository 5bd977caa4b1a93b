// Buying packs and store items with coins: exact prices, too few coins,
// damaged prices, unknown packs and items with nothing left to deliver.
#include <gtest/gtest.h>

#include <vector>

#include <pugixml.hpp>

#include "engine/player/g_store_item_list.h"
#include "game/shell/screens/shop/coin_purchase.h"

namespace game::testing {
namespace {

// The id of the profile's only pack. The cases below expect both of its levels to be locked (lock
// 1) until the pack is bought.
constexpr uint32_t kLockedPack = 3;

GG_PLAYER profileWithCoins(uint32_t coins) {
    GG_PLAYER profile;
    // statistics.score serves as the coin balance in these purchases.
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

TEST(BuyPackWithCoins, PaysThePriceAndOpensTheFirstLevelOnly) {
    // Exact price leaves 0; 500 - 300 leaves 200; 299 is one short. A negative price of -50 is
    // refused as TooFewCoins and charges nothing.
    const std::vector<PackCase> cases{{300, 300, CoinPurchase::Bought, 0, 0},
                                      {500, 300, CoinPurchase::Bought, 200, 0},
                                      {299, 300, CoinPurchase::TooFewCoins, 299, 1},
                                      {300, -50, CoinPurchase::TooFewCoins, 300, 1}};
    for (const PackCase& c : cases) {
        GG_PLAYER profile = profileWithCoins(c.coins);
        EXPECT_EQ(buyPackWithCoins(profile, kLockedPack, c.price), c.result) << c.coins << " for " << c.price;
        EXPECT_EQ(profile.statistics.score, c.coinsAfter);
        EXPECT_EQ(profile.packs[0].levels[0].lock, c.firstLockAfter);
        // The second level stays locked in every case: a purchase opens only the first.
        EXPECT_EQ(profile.packs[0].levels[1].lock, 1);
    }
}

TEST(BuyPackWithCoins, AnUnknownOrEmptyPackCostsNothing) {
    GG_PLAYER profile = profileWithCoins(1000);
    EXPECT_EQ(buyPackWithCoins(profile, 99, 10), CoinPurchase::Unknown);
    // With its levels cleared, the known pack counts as empty and is also Unknown. The balance of
    // 1000 is never touched.
    profile.packs[0].levels.clear();
    EXPECT_EQ(buyPackWithCoins(profile, kLockedPack, 10), CoinPurchase::Unknown);
    EXPECT_EQ(profile.statistics.score, 1000u);
}

TEST(BuyItemWithCoins, DeliversTheNextTierForItsPrice) {
    pugi::xml_document file;
    // One health tier, value 6 at price 400. With 5 held and 850 coins, buying gives 6 held and
    // 850 - 400 = 450 coins.
    ASSERT_TRUE(file.load_string(R"(<store><item name="health" value="6" price="400"/></store>)"));
    TAV::gStoreItemList store;
    store.read(file.document_element());
    GG_PLAYER profile = profileWithCoins(850);
    profile.setCount("health", 5);
    const TAV::gStoreItem& hearts = *store.find("health", 5);
    EXPECT_EQ(buyItemWithCoins(profile, hearts, {store}).result, CoinPurchase::Bought);
    EXPECT_EQ(profile.count("health"), 6);
    EXPECT_EQ(profile.statistics.score, 450u);
    // The last tier is held: nothing more to deliver, so nothing is paid.
    EXPECT_EQ(buyItemWithCoins(profile, hearts, {store}).result, CoinPurchase::Unknown);
    EXPECT_EQ(profile.statistics.score, 450u);
    // Back at 5 held, but with 399 coins, one short of 400. The buy is refused and both the count
    // and the coins stay.
    profile.setCount("health", 5);
    profile.statistics.score = 399;
    EXPECT_EQ(buyItemWithCoins(profile, hearts, {store}).result, CoinPurchase::TooFewCoins);
    EXPECT_EQ(profile.count("health"), 5);
    EXPECT_EQ(profile.statistics.score, 399u);
}

}  // namespace
}  // namespace game::testing
