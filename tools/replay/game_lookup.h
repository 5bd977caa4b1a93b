// Reading the running game for the replay's named commands: controls and
// paged grids of open windows, the profile and the level being played, and
// choosing a level the way the level screen does. Everything is read from
// the engine's window manager and the game's public accessors.
#pragma once

#include <optional>
#include <string>

#include "engine/runtime/ts_point.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "tools/replay/game_view.h"

namespace replay {

// The scene while a level is loaded in it; null on the menus.
const game::GG_GAMEPLAY* playedLevel();

bool windowAtRest(const std::string& name);
std::optional<ControlView> findControl(const std::string& window, int id);
std::optional<PagedGridView> findPagedGrid(const std::string& window);
std::optional<TAV::TS_POINT> findItemCentre(const std::string& window, int index);
GameStateView readGameState();
// No open window is coming, going or moving, and no fade covers the screens.
bool screensAtRest();
// Empty when the level was chosen, otherwise why it could not be.
std::string chooseLevel(int pack, int level);
// The level is loaded and the fade over the screens is gone.
bool levelBeingPlayed(int pack, int level);

}  // namespace replay
