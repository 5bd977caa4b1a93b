// The per-user "game.xml": the player's display mode, window place and language and the
// version the profiles were saved with. The one configuration file read and written
// directly in the user folder rather than through the repository.
#pragma once

#include <string>

#include "game/shell/config/startup_settings.h"

namespace game {

inline constexpr const char* kUserSettingsFileName = "game.xml";

inline constexpr int kUserSettingsRead = 1;
inline constexpr int kUserSettingsMissing = 0;
inline constexpr int kUserSettingsDamaged = -112;

// Sets fullscreen (false when the file has no "fullscreen") and, when the
// file names them, the window's place, the player's language and the save version (files written
// before the language was kept have none). A file that does not parse, is not a
// regular file or is larger than a settings file can be changes nothing and
// is reported.
int readUserSettings(const std::string& path, StartupSettings& settings);

// Replaces the file safely (never half-written), creating its folder, with
// the fullscreen flag, the window's place and the player's language; the version written is
// always the current one. 1, or a negative failure whose reason is put in
// `error` (the caller reports it).
int writeUserSettings(const std::string& path, const StartupSettings& settings, std::string& error);

}  // namespace game
