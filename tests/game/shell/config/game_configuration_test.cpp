// The start-up configuration sequence: "game.xml", the edition, "data
// data.xml" and the per-user "game.xml", read as the game reads them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/hooks.h"
#include "game/shell/config/game_configuration.h"
#include "game/shell/config/user_folder.h"
#include "tests/game/shell/config/config_fixture.h"
#include "tests/game/shell/config/edition_xml.h"

namespace game::testing {
namespace {

// Stands in for the screen bars so a test can see which child element names load received and how
// many times release was called.
class RecordingScreenBars : public ScreenBars {
public:
    void load(pugi::xml_node ear) override {
        // Records only the direct children of the node, by name, in document order.
        for (pugi::xml_node child : ear.children()) {
            loaded.push_back(child.name());
        }
    }
    void release() override { ++released; }

    std::vector<std::string> loaded;
    int released = 0;
};

TEST_F(ConfigurationTest, ReadsTheSettingsTheEditionAndTheScreenBars) {
    // The fixture's files are written and loaded before the configuration is built; each test that
    // changes files does so before this call.
    writeAndLoad();
    RecordingScreenBars bars;
    GameConfiguration configuration(&bars);
    ASSERT_EQ(configuration.read(), 1);
    EXPECT_EQ(configuration.startup.company, "Tavrine Games");
    EXPECT_EQ(configuration.startup.product, "Picture Cross");
    EXPECT_EQ(configuration.startup.edition, "pc");
    EXPECT_EQ(configuration.startup.language, "en");
    EXPECT_TRUE(configuration.startup.fullscreen);
    // With no per-user file, the version keeps its starting value of 65536.
    EXPECT_EQ(configuration.startup.saveVersion, 65536) << "no per-user file yet";
    EXPECT_EQ(configuration.edition.scenesFile, "scenes.xml");
    EXPECT_EQ(bars.loaded, (std::vector<std::string>{"ear_tile", "ear_line"}));
    EXPECT_EQ(configuration.userFolder(), userFolder());

    // Releasing the resource list also releases the screen bars once, as the count below shows.
    configuration.removeResourceList();
    EXPECT_EQ(bars.released, 1);
}

TEST_F(ConfigurationTest, UserFolderStaysInsideTheApplicationDataFolder) {
    // Accepted folders are this base, then company, then product, each followed by a slash.
    const std::string base = userData().string() + "/";
    EXPECT_EQ(userFolderFor("Tavrine Games", "Picture Cross"), userFolder());
    // A ".." step, a path that climbs out, an absolute product name or an empty company all give
    // "" instead of a folder.
    EXPECT_EQ(userFolderFor("..", "x"), "");
    EXPECT_EQ(userFolderFor("a", ".."), "");
    EXPECT_EQ(userFolderFor("a/../..", "x"), "");
    EXPECT_EQ(userFolderFor("a", "/etc"), "");
    EXPECT_EQ(userFolderFor("", "x"), "");
    // Dots inside a name are not a parent step, so "a..b" and "x.y" are kept as they are.
    EXPECT_EQ(userFolderFor("a..b", "x.y"), base + "a..b/x.y/");
}

TEST_F(ConfigurationTest, FullscreenIsOffWithoutItsElement) {
    // The game's own file without a fullscreen element still reads successfully, and fullscreen
    // defaults to off.
    files["game.xml"] = gameSettingsXml("pc", "fullscreen");
    writeAndLoad();
    GameConfiguration configuration;
    ASSERT_EQ(configuration.read(), 1);
    EXPECT_FALSE(configuration.startup.fullscreen);
}

class MissingSettingTest : public ConfigurationTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingSettingTest, FailsTheConfiguration) {
    files["game.xml"] = gameSettingsXml("pc", GetParam());
    writeAndLoad();
    GameConfiguration configuration;
    EXPECT_EQ(configuration.read(), -1);
    EXPECT_EQ(TAV::lastError.find("Configuration: the file \"game.xml\" has no \"" + std::string(GetParam()) + "\""),
              0u)
        << TAV::lastError;
}

// Each of these four settings is required; fullscreen is left out because it has a default.
INSTANTIATE_TEST_SUITE_P(RequiredSettings, MissingSettingTest,
                         ::testing::Values("company", "product", "edition", "lang"));

class MissingFileTest : public ConfigurationTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingFileTest, FailsTheConfiguration) {
    files.erase(GetParam());
    writeAndLoad();
    GameConfiguration configuration;
    EXPECT_EQ(configuration.read(), -1);
    // The message names the unreadable file between the prefix and "cannot be read".
    EXPECT_EQ(TAV::lastError.find("Configuration: the file \""), 0u) << TAV::lastError;
    EXPECT_NE(TAV::lastError.find("\" cannot be read"), std::string::npos) << TAV::lastError;
}

INSTANTIATE_TEST_SUITE_P(RequiredFiles, MissingFileTest,
                         ::testing::Values("game.xml", "data/share/main/other/editions.xml", "data/data.xml"));

TEST_F(ConfigurationTest, EditionOfAnotherTypeFailsTheConfiguration) {
    // Asking for an edition of type "mac" fails the read when no edition in the editions file
    // matches that type.
    files["game.xml"] = gameSettingsXml("mac");
    writeAndLoad();
    GameConfiguration configuration;
    EXPECT_EQ(configuration.read(), -1);
}

TEST_F(ConfigurationTest, PerUserFileWithoutVersionKeepsTheOldVersion) {
    // A per-user file can override fullscreen alone; without a version element, saveVersion stays
    // 65536.
    writeUserFile("<game><fullscreen value=\"false\"/></game>");
    writeAndLoad();
    GameConfiguration configuration;
    ASSERT_EQ(configuration.read(), 1);
    EXPECT_FALSE(configuration.startup.fullscreen);
    EXPECT_EQ(configuration.startup.saveVersion, 65536);
}

TEST_F(ConfigurationTest, PerUserFileDecidesFullscreenAndVersion) {
    // The game's file leaves fullscreen off, but the per-user file turns it on and also sets the
    // version to 65792.
    files["game.xml"] = gameSettingsXml("pc", "fullscreen");
    writeUserFile("<game><fullscreen value=\"true\"/><version value=\"65792\"/></game>");
    writeAndLoad();
    GameConfiguration configuration;
    ASSERT_EQ(configuration.read(), 1);
    EXPECT_TRUE(configuration.startup.fullscreen);
    EXPECT_EQ(configuration.startup.saveVersion, 65792);
}

TEST_F(ConfigurationTest, DamagedPerUserFileIsReportedAndIgnored) {
    // The closing "/></game>" is missing, so the per-user file does not parse.
    writeUserFile("<game><fullscreen value=\"false\"/><version value=\"65792\"");
    writeAndLoad();
    // The error is cleared first, so any error found afterwards came from this read.
    TAV::lastError.clear();
    GameConfiguration configuration;
    ASSERT_EQ(configuration.read(), 1);
    EXPECT_TRUE(configuration.startup.fullscreen) << "the setting of the game's own file stays";
    EXPECT_EQ(configuration.startup.saveVersion, 65536);
    EXPECT_EQ(TAV::lastError.find("Configuration: cannot read \""), 0u) << TAV::lastError;
    EXPECT_NE(TAV::lastError.find("game.xml"), std::string::npos) << TAV::lastError;
}

}  // namespace
}  // namespace game::testing
