// The edition record: which entry of "editions.xml" is chosen, and what makes
// the choice fail.
#include <string>

#include <gtest/gtest.h>

#include "engine/runtime/hooks.h"
#include "game/shell/config/g_edition_settings.h"
#include "engine/resources/repository_document.h"
#include "tests/game/shell/config/edition_xml.h"
#include "tests/engine/player/store/temporary_resources.h"

namespace game::testing {
namespace {

// This is the path on disk. The resource name below joins the repository and the file with a
// space.
constexpr const char* kEditionsPath = "data/share/main/other/editions.xml";
constexpr const char* kEditionsResource = "data/share/main/other editions.xml";

// Every edition must have these children. MissingChildTest drops each in turn.
constexpr const char* kRequiredChildren[] = {"scenes", "store",    "tutorial",      "trophies",         "inapp",
                                             "ad",     "platform", "heart",         "pack_logic_stars", "store_button",
                                             "player", "free",     "default_player"};

class EditionSettingsTest : public TAV::testing::TemporaryResources {
protected:
    // The helper returns the read's result, 1 on success and -1 on failure. It uses EXPECT rather
    // than ASSERT because fatal gtest assertions need a void function.
    int readEditions(const std::string& editions, const std::string& type) {
        writeResource(kEditionsPath, editionsFile(editions));
        loadRepository("data/share/main/other");
        const TAV::RepositoryDocument document(kEditionsResource);
        EXPECT_TRUE(document.loaded());
        return settings.read(document.root(), type);
    }

    gEditionSettings settings;
};

TEST_F(EditionSettingsTest, ReadsEveryFieldOfTheChosenEdition) {
    // The optional children are put first, then the body of a standard edition. That body is cut
    // out by dropping exactly the length of an opening tag with an empty type, so it relies on
    // editionXml starting with that tag.
    const std::string withOptional =
        "<edition type=\"pc\"><leaderboard file=\"lb.xml\"/><packs_description file=\"packs.xml\"/>"
        "<unlock_pack_immediately param=\"y\"/>" +
        editionXml("", "scenes.xml").substr(std::string("<edition type=\"\">").size());
    ASSERT_EQ(readEditions(withOptional, "pc"), 1);
    EXPECT_EQ(settings.platform, kPlatformO);
    EXPECT_EQ(settings.scenesFile, "scenes.xml");
    EXPECT_EQ(settings.storeFile, "store.xml");
    EXPECT_EQ(settings.tutorialFile, "tutorial.xml");
    EXPECT_EQ(settings.trophiesFile, "trophies.xml");
    EXPECT_EQ(settings.inappFile, "");
    EXPECT_EQ(settings.adFile, "ad.xml");
    EXPECT_EQ(settings.playerFile, "player.xml");
    EXPECT_EQ(settings.leaderboardFile, "lb.xml");
    EXPECT_EQ(settings.packsDescriptionFile, "packs.xml");
    EXPECT_TRUE(settings.heart);
    EXPECT_FALSE(settings.packLogicStars);
    EXPECT_TRUE(settings.storeButton);
    EXPECT_TRUE(settings.free);
    EXPECT_FALSE(settings.defaultPlayer);
    EXPECT_TRUE(settings.unlockPackImmediately);
}

TEST_F(EditionSettingsTest, OptionalChildrenMayBeMissing) {
    // Starting from true shows that a read without the child resets the flag to false instead of
    // keeping it.
    settings.unlockPackImmediately = true;
    ASSERT_EQ(readEditions(editionXml("pc", "scenes.xml"), "pc"), 1);
    EXPECT_EQ(settings.leaderboardFile, "");
    EXPECT_EQ(settings.packsDescriptionFile, "");
    EXPECT_FALSE(settings.unlockPackImmediately);
}

TEST_F(EditionSettingsTest, FirstMatchingTypeWins) {
    const std::string editions =
        editionXml("PC", "upper.xml") + editionXml("pc", "first.xml") + editionXml("pc", "second.xml");
    ASSERT_EQ(readEditions(editions, "pc"), 1);
    EXPECT_EQ(settings.scenesFile, "first.xml");
}

TEST_F(EditionSettingsTest, FirstMatchUnderAnotherElementNameFails) {
    // The fourth argument renames the element. The first matching type decides, so a later correct
    // element is never reached, and the record stays empty.
    const std::string editions = editionXml("pc", "wrong.xml", "", "release") + editionXml("pc", "right.xml");
    EXPECT_EQ(readEditions(editions, "pc"), -1);
    EXPECT_EQ(settings.scenesFile, "");
    // A find result of 0 means the error starts with this text.
    EXPECT_EQ(TAV::lastError.find("Configuration: the edition \"pc\" is listed as \"release\""), 0u) << TAV::lastError;
}

TEST_F(EditionSettingsTest, UnlistedEditionFails) {
    EXPECT_EQ(readEditions(editionXml("mac", "scenes.xml"), "pc"), -1);
    EXPECT_EQ(TAV::lastError.find("Configuration: the edition \"pc\" is not listed"), 0u) << TAV::lastError;
}

class MissingChildTest : public EditionSettingsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingChildTest, FailsAndLeavesTheRecordAsItWas) {
    // A field set beforehand must survive a failed read.
    settings.scenesFile = "before.xml";
    EXPECT_EQ(readEditions(editionXml("pc", "scenes.xml", GetParam()), "pc"), -1);
    EXPECT_EQ(settings.scenesFile, "before.xml");
}

INSTANTIATE_TEST_SUITE_P(EveryRequiredChild, MissingChildTest, ::testing::ValuesIn(kRequiredChildren));

TEST(PlatformTest, GoesByTheFirstLetter) {
    const std::pair<const char*, int> cases[] = {{"android", kPlatformA}, {"Amazon", kPlatformA}, {"ios", kPlatformI},
                                                 {"Iphone", kPlatformI},  {"osx", kPlatformO},    {"Ouya", kPlatformO},
                                                 {"pc", kPlatformOther},  {"", kPlatformOther}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(platformFromText(text), expected) << text;
    }
}

}  // namespace
}  // namespace game::testing
