// The coin edition's second chance: one bought earlier in the shop is used
// first, otherwise the store's price is paid; too few coins, a store that
// sells none or a damaged price never give it away; and the price line.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <vector>

#include "engine/player/g_store_item_list.h"
#include "engine/resources/localisation_table.h"
#include "game/shell/app/second_chance_coins.h"

namespace game::testing {
namespace {

// The one name used both for the store item and for the profile's count.
constexpr const char* kSecondChance = "second_chance";

TAV::gStoreItemList storeSelling(const char* items) {
    pugi::xml_document document;
    // EXPECT rather than ASSERT, since gtest ASSERT needs a void function. A failed parse goes on
    // with an empty store.
    EXPECT_TRUE(document.load_string(items));
    TAV::gStoreItemList store;
    store.read(document.document_element());
    return store;
}

struct PaymentCase {
    const char* situation;
    const char* store;
    int held;
    uint32_t coins;
    SecondChancePayment payment;
    bool paid;
    int heldAfter;
    uint32_t coinsAfter;
};

// An endless item of value 1 at price 200.
constexpr const char* kPriced = R"(<store><item name="second_chance" endless="true" value="1" price="200"/></store>)";

TEST(SecondChanceForCoins, UsesOneHeldFirstThenPaysThePrice) {
    // Two held: one is used, leaving 1, and the coins are untouched. 250 - 200 leaves 50; 199 is
    // refused. A store without the item gives NotSold. Price 0 is paid "with coins" and leaves 10.
    // A price of -5 is refused as TooFewCoins.
    const std::vector<PaymentCase> cases{
        {"one held from the shop", kPriced, 2, 0, SecondChancePayment::FromStock, true, 1, 0},
        {"enough coins", kPriced, 0, 250, SecondChancePayment::WithCoins, true, 0, 50},
        {"exactly the price", kPriced, 0, 200, SecondChancePayment::WithCoins, true, 0, 0},
        {"too few coins", kPriced, 0, 199, SecondChancePayment::TooFewCoins, false, 0, 199},
        {"not sold", R"(<store><item name="health" value="6" price="1"/></store>)", 0, 500,
         SecondChancePayment::NotSold, false, 0, 500},
        {"free by the data", R"(<store><item name="second_chance" endless="true" value="1" price="0"/></store>)", 0, 10,
         SecondChancePayment::WithCoins, true, 0, 10},
        {"damaged price", R"(<store><item name="second_chance" endless="true" value="1" price="-5"/></store>)", 0, 10,
         SecondChancePayment::TooFewCoins, false, 0, 10},
    };
    // Each case gets a fresh profile. The offer and canPay are asked before payForSecondChance,
    // and the "after" values are checked once it has run.
    for (const PaymentCase& c : cases) {
        const TAV::gStoreItemList store = storeSelling(c.store);
        GG_PLAYER profile;
        profile.setCount(kSecondChance, c.held);
        profile.statistics.score = c.coins;
        EXPECT_EQ(secondChanceOffer(profile, store).payment, c.payment) << c.situation;
        EXPECT_EQ(canPay(secondChanceOffer(profile, store)), c.paid) << c.situation;
        EXPECT_EQ(payForSecondChance(profile, store), c.paid) << c.situation;
        EXPECT_EQ(profile.count(kSecondChance), c.heldAfter) << c.situation;
        EXPECT_EQ(profile.statistics.score, c.coinsAfter) << c.situation;
    }
}

// Two texts with %i slots: the coins line takes the price and then the balance, the held line
// takes the count.
constexpr const char* kTexts = R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"><Worksheet><Table>
  <Row><Cell><Data>gp_second_chance_price_coins</Data></Cell><Cell><Data>%i coins, you have %i</Data></Cell></Row>
  <Row><Cell><Data>gp_second_chance_price_held</Data></Cell><Cell><Data>%i held</Data></Cell></Row>
</Table></Worksheet></Workbook>)";

TEST(SecondChanceForCoins, ThePriceLineShowsWhatIsPaid) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(kTexts));
    TAV::LocalisationTable texts;
    // This two-row workbook must make load return 1.
    ASSERT_EQ(texts.load(document), 1);
    const TAV::gStoreItemList store = storeSelling(kPriced);
    GG_PLAYER profile;
    profile.statistics.score = 150;
    // With 150 coins, less than the price of 200, the price line still shows both numbers.
    EXPECT_EQ(secondChancePriceText(secondChanceOffer(profile, store), &texts), u"200 coins, you have 150");
    profile.setCount(kSecondChance, 3);
    // With 3 held, the held line is shown instead of the coin price.
    EXPECT_EQ(secondChancePriceText(secondChanceOffer(profile, store), &texts), u"3 held");
    // A default offer, where nothing is sold, gives an empty line.
    EXPECT_EQ(secondChancePriceText(SecondChanceOffer{}, &texts), u"") << "nothing is sold";
}

}  // namespace
}  // namespace game::testing
