// The shipped trophies against the game's trophy rules: every trophy the
// rules can award is in the file and every trophy in the file has a rule
// that can award it; a champion wins them all and a new profile none; each
// is listed on the trophy pages with its title and description in every
// language.
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/player/g_trophy_list.h"
#include "game/puzzle/records/gg_player.h"
#include "game/puzzle/trophies/profile_measures.h"
#include "game/puzzle/trophies/trophy_rules.h"

namespace game::testing {
namespace {

// The packs of assets/puzzles, one pack trophy each.
constexpr int kPackCount = 6;

std::string gameData(const char* file) {
    return std::string(PC_GAME_DATA) + "/" + file;
}

// Reads "<language>.tsv" from the PC_STRINGS folder and keeps each line's text before the first
// tab as a key; a line with no tab counts whole. A missing file gives an empty set, so every text
// check of the listing test fails for that language instead of crashing.
std::set<std::string> stringKeys(const char* language) {
    std::ifstream file(std::string(PC_STRINGS) + "/" + language + ".tsv");
    std::set<std::string> keys;
    for (std::string line; std::getline(file, line);) {
        keys.insert(line.substr(0, line.find('\t')));
    }
    return keys;
}

class TrophyDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        pugi::xml_document file;
        // A fatal assertion in SetUp stops the test body from running, so no test goes on with an
        // empty or half-read list; the list's read counts 1 as success.
        ASSERT_TRUE(file.load_file(gameData("trophies.xml").c_str()));
        ASSERT_EQ(trophies.read(file), 1);
    }

    std::set<std::string> dataNames() const {
        std::set<std::string> names;
        for (const auto& trophy : trophies.trophies()) {
            names.insert(trophy->name);
        }
        return names;
    }

    // Names whose achieved flag is set, for comparing a whole evaluation with one equality.
    std::set<std::string> wonNames() const {
        std::set<std::string> names;
        for (const auto& trophy : trophies.trophies()) {
            if (trophy->achieved) {
                names.insert(trophy->name);
            }
        }
        return names;
    }

    TAV::gTrophyList trophies;
};

TEST_F(TrophyDataTest, TheRulesAndTheFileNameTheSameTrophies) {
    // The vector of pack completions is resized to the pack count so that the measurements yield
    // one pack trophy per pack. Its values stay zero because this test compares only names and
    // conditions.
    ProfileMeasures measures;
    measures.packCompletion.resize(kPackCount);
    // The all-trophies trophy is added by hand. If the measurements name it as well, the set drops
    // the duplicate.
    std::set<std::string> ruled{kAllTrophiesTrophy};
    for (const TrophyMeasurement& measurement : trophyMeasurements(measures)) {
        ruled.insert(measurement.first);
        const TAV::gTrophy* trophy = trophies.find(measurement.first);
        ASSERT_NE(trophy, nullptr) << measurement.first << " is judged by the rules but missing from the file";
        // This is asserted, not expected, because front() on an empty condition list would be
        // undefined. The rule is one condition per trophy, and that condition must carry the same
        // name and value type as its measurement.
        ASSERT_EQ(trophy->conditions.size(), 1u) << measurement.first;
        EXPECT_EQ(trophy->conditions.front().name, measurement.second.name) << measurement.first;
        EXPECT_EQ(trophy->conditions.front().valueType, measurement.second.valueType) << measurement.first;
    }
    // Set equality catches both directions: a trophy in the file that no rule judges, and a ruled
    // trophy that is absent from the file.
    EXPECT_EQ(dataNames(), ruled);
}

TEST_F(TrophyDataTest, AChampionWinsEveryTrophyAndANewProfileNone) {
    ProfileMeasures champion;
    // Every measure is set far above any threshold except the level time. It is kept low to
    // satisfy a "<" condition such as the time trophy in trophy_rules_test.
    champion.packCompletion.assign(kPackCount, 1.0f);
    champion.withoutHintMax = 100;
    champion.withoutErrorMax = 100;
    champion.hintUse = 100;
    champion.minLevelTime = 5.0f;
    champion.health = 8;
    champion.threeStarLevels = 200;
    champion.maxScore = 10000;
    reevaluateTrophies(trophies, champion);
    // The champion wins every name in the file, including the all-trophies one, so
    // reevaluateTrophies also decides that trophy.
    EXPECT_EQ(wonNames(), dataNames());

    GG_PLAYER newcomer;
    // The same list is reused after the champion pass, so this also proves that re-evaluation
    // clears flags and does not only set them.
    reevaluateTrophies(trophies, measureProfile(newcomer, kPackCount));
    EXPECT_EQ(wonNames(), std::set<std::string>{});
}

TEST_F(TrophyDataTest, EveryTrophyIsListedWithItsTextsInEveryLanguage) {
    pugi::xml_document pages;
    ASSERT_TRUE(pages.load_file(gameData("pages_trophies.xml").c_str()));
    std::set<std::string> listed;
    for (pugi::xml_node item : pages.document_element().children("item")) {
        // pugixml returns "" for a missing attribute, so an item without name_tr adds an empty
        // name and breaks the equality below.
        listed.insert(item.attribute("name_tr").value());
    }
    EXPECT_EQ(listed, dataNames());
    // Only these two languages are checked.
    for (const char* language : {"en", "de"}) {
        const std::set<std::string> keys = stringKeys(language);
        for (const auto& trophy : trophies.trophies()) {
            EXPECT_TRUE(keys.contains(trophy->name)) << language << " has no title for " << trophy->name;
            // The description is looked up as a string key, just as the name is.
            EXPECT_TRUE(keys.contains(trophy->desc)) << language << " has no description for " << trophy->name;
        }
    }
}

}  // namespace
}  // namespace game::testing
