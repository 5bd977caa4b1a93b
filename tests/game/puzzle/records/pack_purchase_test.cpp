// A pack bought with coins stays open: across a later win in an earlier pack
// that leaves the stars below the pack's threshold, and across saving and
// loading in both of the profile's forms. An old file has no bought mark.
#include <gtest/gtest.h>

#include <map>

#include "game/puzzle/records/level_win.h"
#include "game/puzzle/records/pack_purchase.h"
#include "game/shell/screens/shop/coin_purchase.h"
#include "tests/engine/player/golden_save.h"
#include "tests/engine/player/profile_checks.h"

namespace TAV::testing {
namespace {

using game::GG_PLAYER;

// The first pack is where wins are recorded; the second is the one bought, so its first level's
// lock is what each test watches.
constexpr uint32_t kFirstPack = 1;
constexpr uint32_t kBoughtPack = 2;
// Charged against statistics.score: 500 - 300 leaves the 200 checked after a purchase, and 299
// coins are one short.
constexpr uint32_t kPackPrice = 300;
// Far more stars than one win in the first pack gives.
constexpr int kStarsToPass = 40;
// The same format writes and reads both the save file and the XML form, so a round trip reads back
// what it wrote.
const TAV::SaveFormat kCoinEdition{TAV::kSaveVersionCurrent, false};

// Three levels numbered 0 to 2; only level 0 takes firstLock, and levels 1 and 2 are always locked
// (1).
game::PackProgress packOf(uint32_t id, uint8_t firstLock) {
    game::PackProgress pack;
    pack.id = id;
    for (int i = 0; i < 3; ++i) {
        pack.levels.push_back({i, static_cast<uint8_t>(i == 0 ? firstLock : 1), i + 1, 0, 0.0f, ""});
    }
    return pack;
}

// 500 coins, the first pack's first level open (0) and the second pack's first level closed (1).
std::unique_ptr<GG_PLAYER> richProfile() {
    auto profile = std::make_unique<GG_PLAYER>();
    profile->name = u"Ann";
    profile->statistics.score = 500;
    profile->packs = {packOf(kFirstPack, 0), packOf(kBoughtPack, 1)};
    return profile;
}

// Every pack's threshold is kStarsToPass whatever id is asked, so one win in the first pack never
// reaches it.
game::WinRules starRules() {
    return {true, false, [](uint32_t) -> std::optional<int> { return kStarsToPass; }};
}

// ASSERT_EQ here returns only from this helper, but the failure still fails the calling test.
void winFirstLevel(GG_PLAYER& profile) {
    ASSERT_EQ(game::recordLevelWin(profile, {kFirstPack, 1, 0, 12.0f}, starRules()), game::kWinRecorded);
}

// Reads only the first level of the bought pack, the one the purchase and the star threshold set;
// 0 is open and 1 closed.
uint8_t boughtPackLock(GG_PLAYER& profile) {
    return profile.findPack(kBoughtPack)->levels.front().lock;
}

// The one profile of a whole save file; null otherwise.
std::unique_ptr<GG_PLAYER> onlyProfile(const std::vector<uint8_t>& bytes) {
    Decoded decoded = decode(bytes, kCoinEdition);
    // Anything short of a whole decode with exactly one profile gives null, which the tests catch
    // with ASSERT_NE before using it.
    if (decoded.report.result != TAV::kDecodeWhole || decoded.contents.profiles.size() != 1) {
        return nullptr;
    }
    // release takes the profile out of the decoded list; dynamic_cast gives null if it is not a
    // GG_PLAYER.
    return std::unique_ptr<GG_PLAYER>(dynamic_cast<GG_PLAYER*>(decoded.contents.profiles.front().release()));
}

std::unique_ptr<GG_PLAYER> throughSaveFile(const GG_PLAYER& profile) {
    std::vector<std::unique_ptr<TAV::gPlayer>> profiles;
    // A copy goes into the list, so the caller's profile is left as it was.
    profiles.push_back(std::make_unique<GG_PLAYER>(profile));
    return onlyProfile(TAV::encodeSave(std::nullopt, profiles, kCoinEdition));
}

std::unique_ptr<GG_PLAYER> throughXml(const GG_PLAYER& profile) {
    pugi::xml_document document;
    // Written and read under the same "player" child into a fresh profile, so nothing carries over
    // but what the XML holds.
    profile.writeXml(document.append_child("player"), kCoinEdition);
    auto read = std::make_unique<GG_PLAYER>();
    read->readXml(document.child("player"), kCoinEdition);
    return read;
}

TEST(PackPurchase, ABoughtPackStaysOpenAfterAWinThatLeavesTooFewStars) {
    auto profile = richProfile();
    // The purchase both takes the price and sets the bought mark that the later win must respect.
    ASSERT_EQ(game::buyPackWithCoins(*profile, kBoughtPack, kPackPrice), game::CoinPurchase::Bought);
    EXPECT_EQ(profile->statistics.score, 200u);
    EXPECT_TRUE(game::packBought(*profile, kBoughtPack));
    winFirstLevel(*profile);
    // Confirms the threshold really is unmet, so the open lock can only come from the mark.
    EXPECT_LT(profile->TotalStars(), kStarsToPass);
    EXPECT_EQ(boughtPackLock(*profile), 0);
}

TEST(PackPurchase, AnUnboughtPackBelowItsThresholdIsClosedAgain) {
    auto profile = richProfile();
    // Opened by hand without a purchase: the win recomputes locks from the stars and closes it
    // again.
    profile->findPack(kBoughtPack)->levels.front().lock = 0;
    winFirstLevel(*profile);
    EXPECT_EQ(boughtPackLock(*profile), 1);
}

TEST(PackPurchase, ARefusedPurchaseLeavesNoMark) {
    auto profile = richProfile();
    profile->statistics.score = kPackPrice - 1;
    EXPECT_EQ(game::buyPackWithCoins(*profile, kBoughtPack, kPackPrice), game::CoinPurchase::TooFewCoins);
    EXPECT_FALSE(game::packBought(*profile, kBoughtPack));
    EXPECT_EQ(boughtPackLock(*profile), 1);
}

TEST(PackPurchase, TheMarkSurvivesTheSaveFileAndTheXmlForm) {
    using Reload = std::unique_ptr<GG_PLAYER> (*)(const GG_PLAYER&);
    // Function pointers let one body check both forms; SCOPED_TRACE names the form in any failure.
    const std::pair<const char*, Reload> forms[] = {{"save file", throughSaveFile}, {"XML", throughXml}};
    for (const auto& [label, reload] : forms) {
        SCOPED_TRACE(label);
        auto profile = richProfile();
        ASSERT_EQ(game::buyPackWithCoins(*profile, kBoughtPack, kPackPrice), game::CoinPurchase::Bought);
        std::unique_ptr<GG_PLAYER> loaded = reload(*profile);
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(game::packBought(*loaded, kBoughtPack));
        // The win runs on the reloaded copy, so the lock stays at 0 only if the mark came through
        // the reload.
        winFirstLevel(*loaded);
        EXPECT_EQ(boughtPackLock(*loaded), 0);
    }
}

TEST(PackPurchase, AnOldFileWithoutMarksReadsAsNothingBought) {
    // Written field by field as files were before purchases were kept: the
    // second pack was open, but nothing says it was bought.
    GoldenProfile old = sampleProfile("Old");
    // The second pack's level 0 has lock 0, open, but no bought mark; after the win it closes (1)
    // like any unbought pack below its threshold.
    old.packs = {{kFirstPack, 0, 0, "", {{0, 0, 1, 0, 0.0f, "01.xml"}, {1, 1, 2, 0, 0.0f, "02.xml"}}},
                 {kBoughtPack, 0, 0, "", {{0, 0, 1, 0, 0.0f, "b01.xml"}}}};
    std::unique_ptr<GG_PLAYER> profile = onlyProfile(goldenSave("Old", {old}, {true, false}));
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(game::packBought(*profile, kFirstPack));
    EXPECT_FALSE(game::packBought(*profile, kBoughtPack));
    winFirstLevel(*profile);
    EXPECT_EQ(boughtPackLock(*profile), 1);
}

}  // namespace
}  // namespace TAV::testing
