// The per-user "game.xml": its written form, the round trip, and failures.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/runtime/hooks.h"

#include "game/shell/config/game_configuration.h"
#include "game/shell/config/user_settings_file.h"
#include "game/shell/config/window_placement.h"
#include "tests/game/shell/config/config_fixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

std::string fileText(const std::string& path) {
    // Reads in binary so the byte order mark and the tab and newline bytes stay exactly as
    // written.
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

class UserSettingsTest : public ConfigurationTest {
protected:
    void SetUp() override {
        // Each test starts from a successful read of the fixture's files, so saves below begin
        // from those settings.
        ConfigurationTest::SetUp();
        writeAndLoad();
        ASSERT_EQ(configuration.read(), 1);
    }

    // userFolder ends with a slash, so the file name is appended directly.
    std::string userFile() const { return userFolder() + "game.xml"; }

    GameConfiguration configuration;
    std::string saveError;
};

TEST_F(UserSettingsTest, WritesTabIndentedUtf8WithByteOrderMark) {
    ASSERT_FALSE(fs::exists(userFolder()));
    ASSERT_EQ(configuration.saveUserSettings(saveError), 1);
    const std::string text = fileText(userFile());
    // These are the three bytes of the UTF-8 byte order mark.
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    // Even though this process read 65536, the file is saved with version 65792.
    EXPECT_NE(text.find("<game>\n\t<fullscreen value=\"true\" />\n\t<version value=\"65792\" />\n</game>"),
              std::string::npos)
        << text;
    // Exactly one entry in the folder shows the save leaves only game.xml there.
    EXPECT_EQ(std::distance(fs::directory_iterator(userFolder()), fs::directory_iterator()), 1)
        << "no temporary file is left beside it";
}

TEST_F(UserSettingsTest, RoundTripGivesTheNewVersionToTheNextStart) {
    configuration.startup.fullscreen = false;
    ASSERT_EQ(configuration.saveUserSettings(saveError), 1);
    // Saving changes only the file; the in-memory version stays as read until the next start.
    EXPECT_EQ(configuration.startup.saveVersion, 65536) << "this process keeps the version it read";

    StartupSettings nextStart;
    nextStart.fullscreen = true;
    EXPECT_EQ(readUserSettings(userFile(), nextStart), kUserSettingsRead);
    EXPECT_FALSE(nextStart.fullscreen);
    EXPECT_EQ(nextStart.saveVersion, 65792);

    GameConfiguration restarted;
    ASSERT_EQ(restarted.read(), 1);
    EXPECT_FALSE(restarted.startup.fullscreen);
    EXPECT_EQ(restarted.startup.saveVersion, 65792);
}

TEST_F(UserSettingsTest, PlayersLanguageIsWrittenOnlyWhenChosenAndReadBack) {
    ASSERT_EQ(configuration.saveUserSettings(saveError), 1);
    // With no player choice, the file gets no lang element, so the next start still follows the
    // locale.
    EXPECT_EQ(fileText(userFile()).find("<lang"), std::string::npos) << "no choice, no element";

    configuration.startup.playerLanguage = "de";
    ASSERT_EQ(configuration.saveUserSettings(saveError), 1);
    EXPECT_NE(fileText(userFile()).find("\t<lang value=\"de\" />\n"), std::string::npos) << fileText(userFile());
    StartupSettings nextStart;
    EXPECT_EQ(readUserSettings(userFile(), nextStart), kUserSettingsRead);
    EXPECT_EQ(nextStart.playerLanguage, "de");
}

TEST_F(UserSettingsTest, WindowPlaceIsWrittenWhenKnownAndReadBack) {
    ASSERT_EQ(configuration.saveUserSettings(saveError), 1);
    EXPECT_EQ(fileText(userFile()).find("<window"), std::string::npos) << "no place, no element";

    // The Rect holds left, top, right and bottom, and is written as width 1600 = 1560 - (-40) and
    // height 900 = 930 - 30.
    configuration.startup.windowPlacement = TAV::platform::Rect{-40, 30, 1560, 930};
    ASSERT_EQ(configuration.saveUserSettings(saveError), 1);
    EXPECT_NE(fileText(userFile()).find("\t<window left=\"-40\" top=\"30\" width=\"1600\" height=\"900\" />\n"),
              std::string::npos)
        << fileText(userFile());
    StartupSettings nextStart;
    EXPECT_EQ(readUserSettings(userFile(), nextStart), kUserSettingsRead);
    EXPECT_EQ(nextStart.windowPlacement, configuration.startup.windowPlacement);
}

// A place the window cannot sensibly open at leaves it at the game's size, centred.
TEST_F(UserSettingsTest, UnusableWindowPlaceFallsBackToCentred) {
    // usable tells whether usableWindowPlacement should accept the place that was read.
    struct Case {
        const char* what;
        const char* element;
        bool usable;
    };
    // The smallest accepted size is 512 by 384; one pixel less in either direction is refused. A
    // place is kept when it overlaps a display even partly. A place that only touches a display's
    // edge, such as top -768 with height 768, counts as wholly off it.
    const Case cases[] = {
        {"an old file without a place", "", false},
        {"a place on the display", "<window left=\"100\" top=\"50\" width=\"1200\" height=\"900\"/>", true},
        {"the minimum size", "<window left=\"0\" top=\"0\" width=\"512\" height=\"384\"/>", true},
        {"partly off the display", "<window left=\"-900\" top=\"-300\" width=\"1024\" height=\"768\"/>", true},
        {"narrower than the minimum", "<window left=\"0\" top=\"0\" width=\"511\" height=\"768\"/>", false},
        {"lower than the minimum", "<window left=\"0\" top=\"0\" width=\"1024\" height=\"383\"/>", false},
        {"a negative size", "<window left=\"900\" top=\"700\" width=\"-800\" height=\"-600\"/>", false},
        {"wholly right of every display", "<window left=\"3200\" top=\"0\" width=\"1024\" height=\"768\"/>", false},
        {"wholly above every display", "<window left=\"0\" top=\"-768\" width=\"1024\" height=\"768\"/>", false},
        {"a number missing", "<window left=\"0\" top=\"0\" width=\"1024\"/>", false},
        {"not a number", "<window left=\"x\" top=\"0\" width=\"1024\" height=\"768\"/>", false},
        {"beyond any desktop", "<window left=\"0\" top=\"0\" width=\"99999999999\" height=\"768\"/>", false},
        {"at the second display", "<window left=\"2000\" top=\"100\" width=\"1024\" height=\"768\"/>", true},
    };
    // The displays sit side by side: the first spans x 0 to 1920 and the second 1920 to 3200, so
    // left 3200 lies just past the second.
    const std::vector<TAV::platform::Rect> displays = {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
    for (const Case& test : cases) {
        writeUserFile(std::string("<game><fullscreen value=\"false\"/>") + test.element + "</game>");
        StartupSettings settings;
        // Reading succeeds even for unusable places; judging the place is left to
        // usableWindowPlacement.
        EXPECT_EQ(readUserSettings(userFile(), settings), kUserSettingsRead) << test.what;
        EXPECT_EQ(usableWindowPlacement(settings.windowPlacement, displays).has_value(), test.usable) << test.what;
    }
}

TEST(WindowPlacementTest, UnknownDisplaysRuleOutOnlyTheSize) {
    // With no displays known, a 1024 by 768 window far from the origin is accepted, and a 100 by
    // 100 one is refused for its size alone.
    EXPECT_TRUE(usableWindowPlacement(TAV::platform::Rect{5000, 5000, 6024, 5768}, {}).has_value());
    EXPECT_FALSE(usableWindowPlacement(TAV::platform::Rect{0, 0, 100, 100}, {}).has_value());
}

TEST_F(UserSettingsTest, SavingReplacesAnEarlierFile) {
    writeUserFile("<game><fullscreen value=\"false\"/><extra/></game>");
    // The save writes the file anew from the current settings, so elements of the earlier file,
    // such as <extra/>, do not survive.
    ASSERT_EQ(configuration.saveUserSettings(saveError), 1);
    const std::string text = fileText(userFile());
    EXPECT_EQ(text.find("extra"), std::string::npos);
    EXPECT_NE(text.find("<fullscreen value=\"true\" />"), std::string::npos);
}

TEST_F(UserSettingsTest, MissingFileChangesNothing) {
    StartupSettings settings;
    settings.fullscreen = true;
    EXPECT_EQ(readUserSettings(userFile(), settings), kUserSettingsMissing);
    EXPECT_TRUE(settings.fullscreen);
    // A missing file is not an error; the settings keep their starting values, including version
    // 65536.
    EXPECT_EQ(settings.saveVersion, 65536);
}

// What is not a settings file of ours is reported and changes nothing: a
// pipe would block the start, a huge file would take the machine's memory.
TEST_F(UserSettingsTest, APipeFolderOrOversizedFileIsReportedAndChangesNothing) {
    const std::pair<const char*, void (*)(const std::string&)> cases[] = {
        {"not a regular file", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"not a regular file", [](const std::string& path) { fs::create_directories(path); }},
        {"is larger than",
         [](const std::string& path) {
             // The padding alone is 1 << 20 = 1048576 characters, so the file is over one
             // mebibyte.
             std::ofstream(path) << "<game><fullscreen value=\"false\"/><pad value=\"" << std::string(1 << 20, 'x')
                                 << "\"/></game>";
         }},
    };
    for (const auto& [reason, plant] : cases) {
        // Each case plants a different thing at the file's path, so the folder is rebuilt empty
        // first.
        fs::remove_all(userFolder());
        fs::create_directories(userFolder());
        plant(userFile());
        StartupSettings settings;
        settings.fullscreen = true;
        // All three are reported as damaged, and the message contains the case's reason text.
        EXPECT_EQ(readUserSettings(userFile(), settings), kUserSettingsDamaged) << reason;
        EXPECT_TRUE(settings.fullscreen) << reason;
        EXPECT_NE(TAV::lastError.str().find(reason), std::string::npos) << TAV::lastError.str();
    }
}

TEST_F(UserSettingsTest, UnwritablePlaceGivesItsReason) {
    // A folder in place of the file makes the save fail without removing the folder.
    fs::create_directories(userFile());  // a folder where the file should be
    EXPECT_LT(configuration.saveUserSettings(saveError), 1);
    EXPECT_NE(saveError.find(userFile()), std::string::npos) << saveError;
    EXPECT_TRUE(fs::is_directory(userFile()));
}

}  // namespace
}  // namespace game::testing
