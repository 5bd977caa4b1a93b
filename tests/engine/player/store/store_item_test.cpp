// The store catalogue: tier search, endless items, and the two ways an item
// reaches a profile (bought with coins, delivered by value).
#include <ostream>

#include <gtest/gtest.h>

#include "engine/player/g_player.h"
#include "engine/player/g_store_item_list.h"
#include "engine/player/store_purchase.h"
#include "tests/engine/player/store/temporary_resources.h"

namespace TAV::testing {
namespace {

// The health item holds a second tier of value 7 nested inside it. The third top-level element is
// named "other", yet it is still read as an item, and it holds an endless tier with the negative
// value -1.
constexpr const char* kStoreFile = R"(<store>
  <item name="health" value="5" price="100" InAppKey="health_5" annotation="m_health" image="heart">
    <item name="health" value="7" price="250" InAppKey="health_7"/>
  </item>
  <item name="refill_health" endless="1" value="1" price="40"/>
  <other name="errors" value="3" price="60">
    <item name="errors" endless="1" value="-1" price="1"/>
  </other>
</store>)";

// If the document is missing, the ASSERT in SetUp ends SetUp early, and gtest then skips the test
// body.
class StoreTest : public TemporaryResources {
protected:
    void SetUp() override {
        TemporaryResources::SetUp();
        writeResource("store.xml", kStoreFile);
        loadRepository("");
        pugi::xml_document* document = repository.getXmlDocument("store.xml");
        ASSERT_NE(document, nullptr);
        store.read(document->document_element());
        repository.releaseObject(document);
    }

    gStoreItemList store;
};

struct FindCase {
    const char* name;
    int count;
    int expectedValue;  // kNone: no item answers
};
// The sentinel must differ from every value in the store file, including -1.
constexpr int kNone = -1000;

void PrintTo(const FindCase& c, std::ostream* out) {
    *out << c.name << " at " << c.count;
}

class StoreFindTest : public StoreTest, public ::testing::WithParamInterface<FindCase> {};

// find returns the first tier whose value is above count, and an endless tier answers at any
// count. Traced on health: count 4 gets 5, count 5 skips 5 and gets 7, and count 7 gets nothing.
// Traced on errors: count 3 passes the value-3 tier, so the endless -1 tier answers. Names compare
// case-sensitively.
TEST_P(StoreFindTest, OffersTheFirstTierBelowItsValue) {
    const FindCase& c = GetParam();
    const gStoreItem* item = store.find(c.name, c.count);
    if (c.expectedValue == kNone) {
        EXPECT_EQ(item, nullptr);
    } else {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name, c.name);
        EXPECT_EQ(item->value, c.expectedValue);
    }
}

INSTANTIATE_TEST_SUITE_P(Tiers, StoreFindTest,
                         ::testing::Values(FindCase{"health", 0, 5}, FindCase{"health", 4, 5}, FindCase{"health", 5, 7},
                                           FindCase{"health", 6, 7}, FindCase{"health", 7, kNone},
                                           FindCase{"Health", 0, kNone}, FindCase{"refill_health", 0, 1},
                                           FindCase{"refill_health", 1000, 1}, FindCase{"errors", 2, 3},
                                           FindCase{"errors", 3, -1}, FindCase{"start_hint", 0, kNone}));

// items() holds only the top-level elements. Nested tiers are kept in children, as with health_7
// under health_5.
TEST_F(StoreTest, ReadsEveryAttributeAndNestedTier) {
    ASSERT_EQ(store.items().size(), 3u);
    const gStoreItem& health = *store.items()[0];
    EXPECT_FALSE(health.endless);
    EXPECT_EQ(health.price, 100);
    EXPECT_EQ(health.InAppKey, "health_5");
    EXPECT_EQ(health.annotation, "m_health");
    EXPECT_EQ(health.image, "heart");
    ASSERT_EQ(health.children.size(), 1u);
    EXPECT_EQ(health.children[0]->InAppKey, "health_7");
    EXPECT_TRUE(store.items()[1]->endless);
    EXPECT_EQ(store.items()[2]->name, "errors") << "elements after the first item are items whatever their name";
}

// 99 coins is one short of the price of 100, so neither the coins nor the counter change. Exactly
// 100 coins is enough, leaving 0 coins and a count of 5.
TEST_F(StoreTest, BuyingWithCoinsNeedsTheWholePrice) {
    gPlayer profile;
    profile.setCount("health", 4);
    const gStoreItem& health = *store.find("health", 4);

    uint32_t coins = 99;
    EXPECT_EQ(buyWithCoins(profile, coins, health), kTooFewCoins);
    EXPECT_EQ(coins, 99u);
    EXPECT_EQ(profile.count("health"), 4);

    coins = 100;
    EXPECT_EQ(buyWithCoins(profile, coins, health), kBought);
    EXPECT_EQ(coins, 0u);
    EXPECT_EQ(profile.count("health"), 5);
}

// The profile starts without a refill_health counter. The purchase creates it at 1 and takes the
// price of 40, so 1000 - 40 = 960.
TEST_F(StoreTest, BuyingCreatesAMissingCounter) {
    gPlayer profile;
    uint32_t coins = 1000;
    EXPECT_EQ(buyWithCoins(profile, coins, *store.find("refill_health", 0)), kBought);
    EXPECT_EQ(profile.count("refill_health"), 1);
    EXPECT_EQ(coins, 960u);
}

// At 5, find offers the tier of value 7, and the counter is raised to 7. At 7 no tier is above the
// count, so a second delivery changes nothing.
TEST_F(StoreTest, DeliveryByValueRaisesTheCounterToTheOfferedTier) {
    gPlayer profile;
    profile.setCount("health", 5);
    EXPECT_EQ(deliverByValue(profile, store, "health"), kDelivered);
    EXPECT_EQ(profile.count("health"), 7);
    EXPECT_EQ(deliverByValue(profile, store, "health"), kNothingToDeliver);
    EXPECT_EQ(profile.count("health"), 7);
}

TEST_F(StoreTest, DeliveryIgnoresANegativeValue) {
    // At 3 errors only the endless tier answers, and its value is negative.
    gPlayer profile;
    profile.setCount("errors", 3);
    EXPECT_EQ(deliverByValue(profile, store, "errors"), kNothingToDeliver);
    EXPECT_EQ(profile.count("errors"), 3);
}

}  // namespace
}  // namespace TAV::testing
