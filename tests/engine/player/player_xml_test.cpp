// The XML form of profiles (template profiles and the save tool use it) and
// the statistics updates of won and lost levels.
#include <gtest/gtest.h>

#include "game/puzzle/records/gg_player.h"
#include "tests/engine/player/golden_save.h"
#include "tests/engine/player/profile_checks.h"

namespace TAV::testing {
namespace {

using game::GG_PLAYER;

// Parses the text with pugixml and reads the root element with the given format, which defaults to
// an empty SaveFormat. A parse failure only marks the test failed, so readXml still runs on an
// empty element and the returned profile holds whatever that gives.
GG_PLAYER fromXml(const char* text, TAV::SaveFormat format = {}) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text));
    GG_PLAYER profile;
    profile.readXml(document.document_element(), format);
    return profile;
}

// The template holds repeated items, an item under another element name, a pack whose level has no
// id, and a locked pack with a key read without the in-app format.
TEST(PlayerXml, ReadsTheTemplateForm) {
    const GG_PLAYER profile = fromXml(R"(
        <player name="Zoë" sound_volume="30.5" music_volume="70" passed_tutorial="true" game_cursor="0">
          <playeritems><item name="health" count="5"/><other name="errors" count="2"/>
                       <item name="health" count="7"/></playeritems>
          <packs><pack id="1"><level id="1" stars="3" lock="0" best_time="12.5" file="a.xml"/>
                              <level id="2"/></pack>
                 <pack id="2"><level stars="1"/></pack>
                 <pack id="3" lock="1" InAppKey="pack.three"/></packs>
          <statisctic score="40" hint_use="2" min_level_time="9.5"/>
          <health increment="1" count="4" countdown="12.25" time_refill_heart="600"/>
        </player>)");
    EXPECT_EQ(profile.name, u"Zoë");
    EXPECT_EQ(profile.sound_volume, 30.5f);
    EXPECT_TRUE(profile.passed_tutorial);
    EXPECT_FALSE(profile.game_cursor);
    // Both "health" entries are read and the later count, 7, replaces the earlier 5.
    EXPECT_EQ(profile.count("health"), 7);
    // The count under the element named "other" is kept, so the element name of an item is not
    // checked.
    EXPECT_EQ(profile.count("errors"), 2);
    ASSERT_EQ(profile.packs.size(), 2u);  // the pack with a level without "id" is discarded
    // The fields in order are index, lock, id, stars, bestTime, file. The index is the level's
    // position in its pack, and the explicit lock="0" stays 0.
    EXPECT_EQ(profile.packs[0].levels[0], (game::LevelProgress{0, 0, 1, 3, 12.5f, "a.xml"}));
    // The second level has no lock attribute and reads with lock 1. Its stars, time and file are
    // zero or empty.
    EXPECT_EQ(profile.packs[0].levels[1], (game::LevelProgress{1, 1, 2, 0, 0.0f, ""}));
    // The pack with id 2 was dropped, so the pack with id 3 moves to position 1.
    EXPECT_EQ(profile.packs[1].id, 3u);
    EXPECT_EQ(profile.packs[1].lockGiven, 0);  // lock fields only in in-app editions
    EXPECT_EQ(profile.statistics.maxScore, 40u);
    EXPECT_EQ(profile.statistics.hintUse, 2u);
    // In order these are refilling from "increment", hearts from "count", refillSeconds from
    // "time_refill_heart", countdown, and an empty queue.
    EXPECT_EQ(profile.hearts, (game::HeartRecord{1, 4, 600, 12.25, {}}));
}

// A bare root element leaves every field zero or empty and throws no error.
TEST(PlayerXml, MissingPartsReadAsZero) {
    const GG_PLAYER profile = fromXml("<player/>");
    EXPECT_EQ(profile.sound_volume, 0.0f);
    EXPECT_FALSE(profile.game_cursor);
    EXPECT_TRUE(profile.packs.empty());
    EXPECT_TRUE(profile.statistics == game::PlayerStatistics{});
    EXPECT_TRUE(profile.hearts == game::HeartRecord{});
}

TEST(PlayerXml, InAppEditionReadsAndWritesTheLockFields) {
    // The second field turns on the in-app edition, which is the only way lock and InAppKey are
    // read or written.
    const TAV::SaveFormat inApp{TAV::kSaveVersionCurrent, true};
    const GG_PLAYER profile = fromXml(
        R"(<player><packs><pack id="3" lock="1" InAppKey="pack.three"/><pack id="4"/></packs></player>)", inApp);
    ASSERT_EQ(profile.packs.size(), 2u);
    EXPECT_EQ(profile.packs[0].lock, 1);
    EXPECT_EQ(profile.packs[0].lockGiven, 1);
    EXPECT_EQ(profile.packs[0].inAppKey, "pack.three");
    // A pack with no lock attribute gets lockGiven 0, and writing then leaves its lock out.
    EXPECT_EQ(profile.packs[1].lockGiven, 0);

    pugi::xml_document document;
    profile.writeXml(document.append_child("player"), inApp);
    const pugi::xml_node packs = document.child("player").child("packs");
    EXPECT_STREQ(packs.first_child().attribute("InAppKey").value(), "pack.three");
    EXPECT_FALSE(packs.last_child().attribute("lock"));
}

TEST(PlayerXml, WriteThenReadGivesTheSameProfile) {
    auto original = profileFrom(sampleProfile("Ann"));
    // Both sides drop the queue so that expectSameProfile can compare hearts with ==.
    original->hearts.queue.clear();  // the queue is not part of the profile's XML
    for (auto& pack : original->packs) {
        // Keeps only the id and the levels and zeroes the lock fields and key, because the default
        // format neither writes nor reads them.
        pack = {pack.id, 0, 0, "", pack.levels, 0};
    }
    pugi::xml_document document;
    original->writeXml(document.append_child("player"), {});
    // The statistics element is written as "statisctic", the same name that readXml looks up.
    EXPECT_TRUE(document.child("player").child("statisctic"));
    GG_PLAYER copy;
    copy.readXml(document.child("player"), {});
    expectSameProfile(copy, *original);
}

// Trace: the third argument is added to score (10+5+1=16). A nonzero first argument ends the
// without-error streak after it reached 2. A nonzero second argument ends the without-hint streak
// at 1. Each loss raises badLevel, which reaches 2, and a win resets it to 0. The minimum time
// goes 30, then 20, and stays 20 after 40.
TEST(PlayerStatistics, WinsAndLossesMoveTheStreaks) {
    game::PlayerStatistics statistics;
    statistics.recordWin(0, 0, 10, 30.0f);
    statistics.recordWin(0, 1, 5, 20.0f);
    statistics.recordLoss();
    statistics.recordLoss();
    statistics.recordWin(2, 0, 1, 40.0f);
    EXPECT_EQ(statistics.withoutHintMax, 1u);
    EXPECT_EQ(statistics.withoutHint, 1u);
    EXPECT_EQ(statistics.withoutErrorMax, 2u);
    EXPECT_EQ(statistics.withoutError, 0u);
    EXPECT_EQ(statistics.badLevelMax, 2u);
    EXPECT_EQ(statistics.badLevel, 0u);
    EXPECT_EQ(statistics.score, 16u);
    EXPECT_EQ(statistics.maxScore, 16u);
    EXPECT_EQ(statistics.minLevelTime, 20.0f);  // 0 meant no win yet: the first win set 30
    statistics.recordWin(0, 0, 1, 12.5f);
    EXPECT_EQ(statistics.minLevelTime, 12.5f);
}

}  // namespace
}  // namespace TAV::testing
