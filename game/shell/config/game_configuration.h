// GameConfiguration: the start-up reading of "game.xml", the edition record,
// "data data.xml" and the per-user "game.xml"; the resource list; the user
// folder and saving the per-user settings. The caller applies the display
// mode once the configuration is read.
#pragma once

#include <string>
#include <string_view>

#include "game/shell/config/g_edition_settings.h"
#include "game/shell/config/resource_list.h"
#include "game/shell/screen_bars/screen_bars.h"
#include "game/shell/config/startup_settings.h"

namespace game {

inline constexpr const char* kGameSettingsResource = "game.xml";
inline constexpr const char* kEditionsResource = "data/share/main/other editions.xml";
inline constexpr const char* kDataResource = "data data.xml";
inline constexpr const char* kResourceListResource = "data/share/main/other resource_list.xml";

class GameConfiguration {
public:
    // The screen bars are not owned; null leaves them out (headless runs).
    explicit GameConfiguration(ScreenBars* screenBars = nullptr) : screenBars_(screenBars) {}

    // -1 (reported) when "game.xml" lacks one of "company", "product",
    // "edition", "lang", when the edition cannot be read, or when
    // "data data.xml" is missing. A missing per-user file is no failure.
    int read(std::string_view resourceName = kGameSettingsResource);

    int readResourceList(const std::string& password, std::string_view resourceName = kResourceListResource);
    // Releases the screen bars, collects, and removes the listed repositories.
    void removeResourceList();

    // Empty when the desktop names no application-data folder.
    std::string userFolder() const;
    // Writes the current fullscreen flag and the player's language; the
    // version in memory is kept.
    // 1, or a negative failure with its reason in `error`.
    int saveUserSettings(std::string& error) const;

    StartupSettings startup;
    gEditionSettings edition;

private:
    int readGameSettings(std::string_view resourceName);
    int readEdition();
    int readDataFile();
    void readUserSettingsFile();
    // The player's language, else the desktop's, else "game.xml"'s.
    void chooseStartLanguage();

    ScreenBars* screenBars_;
    ResourceList resourceList_;
};

}  // namespace game
