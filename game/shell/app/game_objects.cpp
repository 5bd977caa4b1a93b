// The game-wide objects and the globals that reach them.
#include "game/shell/app/game_objects.h"

#include "engine/audio/g_sound_catalogue.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/player/g_player_list.h"
#include "engine/player/g_store_item_list.h"
#include "engine/player/g_trophy_list.h"
#include "engine/render/font_catalogue.h"
#include "engine/resources/localisation_table.h"
#include "game/shell/app/g_game.h"
#include "game/shell/screens/window_factory.h"

namespace game {

GameObjects* gameObjects = nullptr;

namespace {

// The objects live in one function-local static for the whole process; only the unique_ptr members
// inside it are made and reset.
GameObjects& storage() {
    static GameObjects objects;
    return objects;
}

}  // namespace

void createGameObjects() {
    // Any earlier set is cleared first, so a second call replaces every object instead of leaving
    // stale globals behind.
    destroyGameObjects();
    GameObjects& objects = storage();
    objects.sounds = std::make_unique<TAV::gSoundCatalogue>();
    objects.storeItems = std::make_unique<TAV::gStoreItemList>();
    objects.strings = std::make_unique<TAV::LocalisationTable>();
    objects.players = std::make_unique<TAV::gPlayerList>(&GG_PLAYER::create);
    objects.fonts = std::make_unique<TAV::FontCatalogue>();
    objects.windows = std::make_unique<TAV::G_WINDOW_MANAGER>();
    objects.windows->factory = &createWindow;
    objects.trophies = std::make_unique<TAV::gTrophyList>();
    objects.leaderboards = std::make_unique<LeaderboardList>();
    objects.game = std::make_unique<gGame>();
    TAV::gSOUND_CATALOGUE = objects.sounds.get();
    TAV::fontCatalogue = objects.fonts.get();
    gGAME = objects.game.get();
    // gameObjects is set last, once every member and engine global is in place.
    gameObjects = &objects;
}

void destroyGameObjects() {
    GameObjects& objects = storage();
    // The global pointers are cleared before any object is reset, so nothing reached through them
    // sees a half-destroyed set.
    gameObjects = nullptr;
    gGAME = nullptr;
    TAV::gSOUND_CATALOGUE = nullptr;
    TAV::fontCatalogue = nullptr;
    objects.sounds.reset();
    objects.storeItems.reset();
    objects.strings.reset();
    objects.players.reset();
    objects.fonts.reset();
    objects.windows.reset();
    objects.trophies.reset();
    objects.leaderboards.reset();
    objects.game.reset();
}

}  // namespace game
