// What the shop sells is delivered, bought with coins or through the purchase
// service alike: one table per path over the shipped store files, with the
// price paid, what changes in the profile and what the running level hears,
// and nothing at all for a refused buy.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/player/g_store_item_list.h"
#include "engine/player/g_trophy_list.h"
#include "game/puzzle/records/pack_purchase.h"
#include "game/puzzle/records/store_delivery.h"
#include "game/shell/screens/shop/coin_purchase.h"

namespace game::testing {
namespace {

// What a purchase may change in a profile.
struct Goods {
    // These defaults are kStart: 1000 coins and 2 of 5 hearts, enough for each first tier.
    uint32_t coins = 1000;
    int maximumHearts = 5;
    int hearts = 2;
    int errors = 3;
    int startHints = 0;
    int secondChances = 0;
    // Defaulted == lets EXPECT_EQ compare all six fields at once, and PrintTo prints them on
    // failure.
    bool operator==(const Goods&) const = default;
};

void PrintTo(const Goods& goods, std::ostream* out) {
    *out << "coins " << goods.coins << ", hearts " << goods.hearts << "/" << goods.maximumHearts << ", errors "
         << goods.errors << ", start hints " << goods.startHints << ", second chances " << goods.secondChances;
}

// Coins are statistics.score; the other goods are counts under their item keys, except the current
// hearts.
GG_PLAYER profileHolding(const Goods& goods) {
    GG_PLAYER profile;
    profile.statistics.score = goods.coins;
    profile.setCount("health", goods.maximumHearts);
    profile.hearts.count = goods.hearts;
    profile.setCount("errors", goods.errors);
    profile.setCount("start_hint", goods.startHints);
    profile.setCount("second_chance", goods.secondChances);
    return profile;
}

// Reads the same keys back in Goods field order.
Goods goodsOf(const GG_PLAYER& profile) {
    return {profile.statistics.score, profile.count("health"),     profile.hearts.count,
            profile.count("errors"),  profile.count("start_hint"), profile.count("second_chance")};
}

// change turns before into the expected goods; levelItem, continueLevel and trophyWon are what the
// delivery must report to the running level.
struct DeliveryCase {
    const char* label;
    // The store item (coins) or the product (purchase service) bought.
    const char* bought;
    Goods before;
    std::function<void(Goods&)> change;
    std::string levelItem;
    bool continueLevel = false;
    const char* trophyWon = nullptr;
};

class StoreDeliveryTest : public ::testing::Test {
protected:
    // Loads the shipped coin store, the purchase service store and the trophy list from
    // PC_GAME_DATA before each test.
    void SetUp() override {
        read(coinStore, "store.xml");
        read(inAppStore, "store_inapp.xml");
        pugi::xml_document trophiesFile;
        ASSERT_TRUE(trophiesFile.load_file(PC_GAME_DATA "/trophies.xml"));
        trophies.read(trophiesFile);
    }

    // ASSERT here returns only from read, so SetUp goes on but the test has already failed.
    static void read(TAV::gStoreItemList& store, const std::string& file) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file((std::string(PC_GAME_DATA) + "/" + file).c_str())) << file;
        store.read(document.document_element());
    }

    // An empty name stands for no trophy on both sides, so a missing trophy and an unexpected one
    // both fail.
    static void expectDelivered(const DeliveryCase& c, const GG_PLAYER& profile, const StoreDelivery& delivery) {
        Goods expected = c.before;
        c.change(expected);
        EXPECT_EQ(goodsOf(profile), expected);
        EXPECT_EQ(delivery.given, true);
        EXPECT_EQ(delivery.levelItem, c.levelItem);
        EXPECT_EQ(delivery.continueLevel, c.continueLevel);
        EXPECT_EQ(delivery.trophyWon != nullptr ? delivery.trophyWon->name : "", c.trophyWon ? c.trophyWon : "");
    }

    TAV::gStoreItemList coinStore;
    TAV::gStoreItemList inAppStore;
    TAV::gTrophyList trophies;
};

// kSeventhHeart holds 7 of 7 hearts, one tier below the last, so the next heart bought reaches 8.
const Goods kStart{};
const Goods kSeventhHeart{.maximumHearts = 7, .hearts = 7};

TEST_F(StoreDeliveryTest, CoinsPayThePriceAndDeliverTheItem) {
    // find picks the tier for the count the profile holds: at 5 hearts the health tier costs 400
    // and gives 6, at 7 it costs 1000 and gives 8 with the trophy.
    const DeliveryCase cases[] = {
        {"more hearts: one more, and every heart filled", "health", kStart,
         [](Goods& g) { g.coins -= 400, g.maximumHearts = 6, g.hearts = 6; }, "health"},
        {"the last heart tier wins the hearts trophy", "health", kSeventhHeart,
         [](Goods& g) { g.coins -= 1000, g.maximumHearts = 8, g.hearts = 8; }, "health", false, "m_tr_lifes"},
        {"more allowed errors", "errors", kStart, [](Goods& g) { g.coins -= 300, g.errors = 4; }, "errors"},
        {"a hint more at every start", "start_hint", kStart, [](Goods& g) { g.coins -= 250, g.startHints = 1; },
         "start_hint"},
        {"the heart refill fills every heart at once", "refill_health", kStart,
         [](Goods& g) { g.coins -= 150, g.hearts = 5; }, ""},
        {"the hint refill gives the level its starting hints", "refill_hint", kStart, [](Goods& g) { g.coins -= 60; },
         "start_hint"},
        {"a second chance goes into stock", "second_chance", kStart,
         [](Goods& g) { g.coins -= 200, g.secondChances = 1; }, "second_chance"},
    };
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared before each case so every case starts with no trophy achieved.
        trophies.resetAchieved();
        GG_PLAYER profile = profileHolding(c.before);
        // The lookup fails the case if the shipped store has no tier for this count.
        const TAV::gStoreItem* item = coinStore.find(c.bought, profile.count(c.bought));
        ASSERT_NE(item, nullptr);
        const CoinItemPurchase purchase = buyItemWithCoins(profile, *item, {coinStore, &trophies});
        EXPECT_EQ(purchase.result, CoinPurchase::Bought);
        expectDelivered(c, profile, purchase.delivery);
    }
}

// The goods change as with coins but the coins stay at 1000; a second chance is used at once,
// giving one heart back (2 to 3) and continuing the level.
TEST_F(StoreDeliveryTest, TheServiceDeliversItsProductsWithoutTakingCoins) {
    const DeliveryCase cases[] = {
        {"more hearts: one more, and every heart filled", "health_6", kStart,
         [](Goods& g) { g.maximumHearts = 6, g.hearts = 6; }, "health"},
        {"the last heart tier wins the hearts trophy", "health_8", kSeventhHeart,
         [](Goods& g) { g.maximumHearts = 8, g.hearts = 8; }, "health", false, "m_tr_lifes"},
        {"more allowed errors", "errors_4", kStart, [](Goods& g) { g.errors = 4; }, "errors"},
        {"the heart refill fills every heart at once", "refill_health", kStart, [](Goods& g) { g.hearts = 5; }, ""},
        {"a second chance is used at once and gives the lost heart back", "second_chance", kStart,
         [](Goods& g) { g.hearts = 3; }, "", true},
    };
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.label);
        trophies.resetAchieved();
        GG_PLAYER profile = profileHolding(c.before);
        expectDelivered(c, profile, deliverProduct(profile, c.bought, {inAppStore, &trophies}));
    }
}

TEST_F(StoreDeliveryTest, ARefusedBuyChangesNothing) {
    struct Refusal {
        const char* label;
        Goods before;
        std::function<StoreDelivery(GG_PLAYER&)> buy;
    };
    // The tier found at 5 hearts, costing 400, serves both coin refusals: 399 coins are one short
    // of it.
    const TAV::gStoreItem& firstHeartTier = *coinStore.find("health", 5);
    const Refusal refusals[] = {
        {"coins: one coin short", Goods{.coins = 399},
         [&](GG_PLAYER& p) {
             const CoinItemPurchase purchase = buyItemWithCoins(p, firstHeartTier, {coinStore, &trophies});
             EXPECT_EQ(purchase.result, CoinPurchase::TooFewCoins);
             return purchase.delivery;
         }},
        {"coins: the last tier already held", Goods{.maximumHearts = 8},
         [&](GG_PLAYER& p) {
             const CoinItemPurchase purchase = buyItemWithCoins(p, firstHeartTier, {coinStore, &trophies});
             EXPECT_EQ(purchase.result, CoinPurchase::Unknown);
             return purchase.delivery;
         }},
        {"service: the last tier already held", Goods{.maximumHearts = 8},
         [&](GG_PLAYER& p) {
             return deliverProduct(p, "health_8", {inAppStore, &trophies});
         }},
        {"service: a product the game does not sell", kStart,
         [&](GG_PLAYER& p) {
             return deliverProduct(p, "coins_100", {inAppStore, &trophies});
         }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.label);
        GG_PLAYER profile = profileHolding(refusal.before);
        // A full copy, so the item check below covers every count, not just the six Goods.
        const GG_PLAYER before = profile;
        const StoreDelivery delivery = refusal.buy(profile);
        EXPECT_FALSE(delivery.given);
        EXPECT_EQ(goodsOf(profile), refusal.before);
        EXPECT_EQ(profile.playeritems, before.playeritems);
    }
}

TEST_F(StoreDeliveryTest, ABoughtPackProductOpensItsPacksAndStaysBought) {
    // The third delivery option decides whether the pack's first level opens at once; the pack
    // lock opens either way.
    for (const bool immediately : {true, false}) {
        SCOPED_TRACE(immediately ? "first level opened at once" : "first level left to the stars");
        GG_PLAYER profile;
        // Packs 3 and 4 start locked, each tied to its own product key.
        for (const uint32_t id : {3u, 4u}) {
            PackProgress pack;
            pack.id = id;
            pack.lock = 1;
            pack.lockGiven = 1;
            pack.inAppKey = id == 3 ? "pack_home" : "pack_travel";
            pack.levels.resize(2);
            profile.packs.push_back(pack);
        }
        // Only pack_home is bought, so pack 4 must stay locked and unbought.
        const StoreDelivery delivery = deliverProduct(profile, "pack_home", {inAppStore, nullptr, immediately});
        EXPECT_TRUE(delivery.given);
        EXPECT_EQ(profile.packs[0].lock, 0);
        // Without the immediate opening the first level stays locked and the pack is not marked
        // bought; only the pack lock opens.
        EXPECT_EQ(profile.packs[0].levels[0].lock, immediately ? 0 : 1);
        EXPECT_EQ(packBought(profile, 3), immediately);
        EXPECT_EQ(profile.packs[1].lock, 1);
        EXPECT_FALSE(packBought(profile, 4));
    }
}

}  // namespace
}  // namespace game::testing
