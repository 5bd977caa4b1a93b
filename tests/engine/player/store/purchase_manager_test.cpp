// The purchase manager over the in-app file, and the test backend's events.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/player/tc_igp_manager.h"
#include "engine/player/tc_igp_wrapper_test.h"
#include "tests/engine/player/store/temporary_resources.h"

namespace TAV::testing {
namespace {

// Five entries are defined. Only the first three carry both name and product_id, and each of the
// last two lacks one. The type texts differ in case, and one of them is empty.
constexpr const char* kInAppFile = R"(<inapp>
  <product name="health_5" product_id="com.example.health5" type="consumable"/>
  <product name="pack_2" product_id="com.example.pack2" type="Non-consumable"/>
  <product name="second_chance" product_id="com.example.chance" type=""/>
  <product name="no_id" type="c"/>
  <product product_id="com.example.noname" type="c"/>
</inapp>)";

// Each callback is recorded as one string, so a test can compare the whole sequence in order. A
// failure with a null product records "none", and a cancelled failure adds ":cancelled".
class RecordingDelegate : public TC_IGP_DELEGATE {
public:
    void productsUpdated() override { events.push_back("updated"); }
    void purchaseStarted() override { events.push_back("started"); }
    void purchaseFailed(TC_IGP_PRODUCT* product, bool cancelled) override {
        events.push_back(std::string("failed:") + (product ? product->name : "none") + (cancelled ? ":cancelled" : ""));
    }
    void purchaseSucceeded(TC_IGP_PRODUCT* product) override { events.push_back("succeeded:" + product->name); }

    std::vector<std::string> events;
};

// A backend that cannot connect: its products never become available.
class OfflineBackend : public TC_IGP_WRAPPER_TEST {
public:
    bool init(const std::string&, void*, TC_IGP_MANAGER*) override { return false; }
};

class PurchaseManagerTest : public TemporaryResources {
protected:
    // The base SetUp must run first because it creates the folder that writeResource writes into.
    void SetUp() override {
        TemporaryResources::SetUp();
        writeResource("inapp.xml", kInAppFile);
        loadRepository("");
    }

    // The delegate is set before init because init itself sends "updated". The next test expects
    // exactly that one event.
    bool initManager(TC_IGP_MANAGER& manager) {
        manager.setDelegate(&delegate);
        pugi::xml_document* document = repository.getXmlDocument("inapp.xml");
        EXPECT_NE(document, nullptr);
        const bool result = manager.init(document->document_element(), nullptr);
        repository.releaseObject(document);
        return result;
    }

    RecordingDelegate delegate;
};

// health_5, pack_2 and second_chance are kept; second_chance is kept even with an empty type. The
// entry without product_id and the entry without name are dropped, so a lookup by their remaining
// key finds nothing.
TEST_F(PurchaseManagerTest, ListsOnlyEntriesWithNameAndProductId) {
    TC_IGP_MANAGER manager;
    ASSERT_TRUE(initManager(manager));
    ASSERT_EQ(manager.products().size(), 3u);
    EXPECT_EQ(manager.findByName("health_5")->product_id, "com.example.health5");
    EXPECT_EQ(manager.findByProductId("com.example.pack2")->name, "pack_2");
    EXPECT_EQ(manager.findByName("no_id"), nullptr);
    EXPECT_EQ(manager.findByProductId("com.example.noname"), nullptr);
}

// With the test backend, a successful init marks each product available at kTestPriceText and
// state 0, then calls productsUpdated once.
TEST_F(PurchaseManagerTest, TestBackendListsEveryProductAndTellsTheDelegate) {
    TC_IGP_MANAGER manager;
    ASSERT_TRUE(initManager(manager));
    for (const TC_IGP_PRODUCT& product : manager.products()) {
        EXPECT_TRUE(product.available) << product.name;
        EXPECT_EQ(product.price, kTestPriceText);
        EXPECT_EQ(product.state, 0);
    }
    EXPECT_EQ(delegate.events, std::vector<std::string>{"updated"});
}

// The event list is cleared to drop init's "updated". A single purchase call then sends started,
// succeeded and finally a cancelled failure with no product.
TEST_F(PurchaseManagerTest, TestBackendPurchaseSendsThreeEventsInOrder) {
    TC_IGP_MANAGER manager;
    ASSERT_TRUE(initManager(manager));
    delegate.events.clear();
    EXPECT_TRUE(manager.purchase("pack_2"));
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"started", "succeeded:pack_2", "failed:none:cancelled"}));
}

// findByName returns a mutable pointer, which lets the test switch health_5 off. An unknown name,
// a product id used as a name and an unavailable product all return false and send no event.
TEST_F(PurchaseManagerTest, UnknownOrUnavailableProductsSendNoEvent) {
    TC_IGP_MANAGER manager;
    ASSERT_TRUE(initManager(manager));
    delegate.events.clear();
    EXPECT_FALSE(manager.purchase("health_7"));
    EXPECT_FALSE(manager.purchase("com.example.health5")) << "purchase goes by name, not product id";
    manager.findByName("health_5")->available = false;
    EXPECT_FALSE(manager.purchase("health_5"));
    EXPECT_TRUE(delegate.events.empty());
}

// Although init fails, the three products are still listed; none of them can be bought, and the
// delegate hears nothing.
TEST_F(PurchaseManagerTest, FailedBackendInitLeavesProductsUnavailable) {
    TC_IGP_MANAGER manager(std::make_unique<OfflineBackend>());
    EXPECT_FALSE(initManager(manager));
    EXPECT_EQ(manager.products().size(), 3u);
    EXPECT_FALSE(manager.purchase("health_5"));
    EXPECT_TRUE(delegate.events.empty());
}

struct TypeCase {
    const char* text;
    int expected;
};

void PrintTo(const TypeCase& c, std::ostream* out) {
    *out << "\"" << c.text << "\"";
}

class ProductTypeTest : public ::testing::TestWithParam<TypeCase> {};

// Only the first character counts, in either case: c or C means consumable and n or N means
// non-consumable. An empty text, "subscription" and a leading space all give undefined.
TEST_P(ProductTypeTest, GoesByTheFirstLetter) {
    EXPECT_EQ(productTypeFromText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ProductTypeTest,
    ::testing::Values(TypeCase{"consumable", kProductConsumable}, TypeCase{"Consumable", kProductConsumable},
                      TypeCase{"c", kProductConsumable}, TypeCase{"non-consumable", kProductNonConsumable},
                      TypeCase{"N", kProductNonConsumable}, TypeCase{"", kProductUndefined},
                      TypeCase{"subscription", kProductUndefined}, TypeCase{" c", kProductUndefined}));

}  // namespace
}  // namespace TAV::testing
