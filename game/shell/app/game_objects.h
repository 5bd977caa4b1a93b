// The game-wide objects: made once by the start-up configuration before
// gGame, reached by every screen, destroyed in the order they were made.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace TAV {
class gSoundCatalogue;
class gStoreItemList;
class LocalisationTable;
class gPlayerList;
class FontCatalogue;
class G_WINDOW_MANAGER;
class gTrophyList;
}  // namespace TAV

namespace game {

class gGame;

// Leaderboard name to the platform's leaderboard id; nothing sends to it here.
using LeaderboardList = std::map<std::string, std::string>;

struct GameObjects {
    std::unique_ptr<TAV::gSoundCatalogue> sounds;
    std::unique_ptr<TAV::gStoreItemList> storeItems;
    std::unique_ptr<TAV::LocalisationTable> strings;
    std::unique_ptr<TAV::gPlayerList> players;
    std::unique_ptr<TAV::FontCatalogue> fonts;
    std::unique_ptr<TAV::G_WINDOW_MANAGER> windows;
    std::unique_ptr<TAV::gTrophyList> trophies;
    std::unique_ptr<LeaderboardList> leaderboards;
    std::unique_ptr<gGame> game;
};

// Null before createGameObjects and after destroyGameObjects.
extern GameObjects* gameObjects;

// Makes every object (replacing earlier ones) and points the engine's
// globals (sound catalogue, font catalogue) and gGAME at them.
void createGameObjects();
// In creation order, gGame last; the globals are cleared first.
void destroyGameObjects();

}  // namespace game
