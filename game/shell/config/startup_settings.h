// StartupSettings: what "game.xml" and the per-user "game.xml" decide before
// anything is loaded: the edition, the language, the user folder's names,
// the player's language, the display mode, the window's place and the version the profiles were
// saved with.
#pragma once

#include <optional>
#include <string>

#include "engine/player/save_format.h"
#include "engine/runtime/platform.h"

namespace game {

struct StartupSettings {
    std::string company;
    std::string product;
    std::string edition;
    std::string language;
    // The language the player picked (per-user file); empty when none.
    std::string playerLanguage;
    bool fullscreen = false;
    // Where the windowed window was last (per-user file); nullopt: centred.
    std::optional<TAV::platform::Rect> windowPlacement;
    // Stays at the version before the per-user file existed unless that file
    // names one.
    int saveVersion = TAV::kSaveVersionWithoutMaxScore;
};

}  // namespace game
