// The replay's reading of the running game by name.
#include "tools/replay/game_lookup.h"

#include <cmath>

#include "engine/gui/windows/g_window_manager.h"
#include "game/puzzle/levels/pack_description.h"
#include "game/shell/app/g_game.h"
#include "game/shell/screens/common/paged_window.h"
#include "game/shell/screens/pack_level/g_pages_level.h"
#include "game/shell/screens/pack_level/gg_page_item.h"
#include "game/shell/screens/pack_level/gg_window_level.h"
#include "game/shell/screens/pack_level/level_item_state.h"
#include "tools/replay/control_centre.h"

namespace replay {

namespace {

// When the first of these windows is not open, chooseLevel refuses. While the second is open, the
// screens count as covered by a fade.
constexpr const char* kLevelWindow = "Levels";
constexpr const char* kFadeWindow = "Fade_Transition";

// Null both when no window manager exists yet and when no open window has that name.
TAV::G_WINDOW* openWindow(const std::string& name) {
    const TAV::G_WINDOW_MANAGER* windows = TAV::G_WINDOW_MANAGER::latest();
    return windows != nullptr ? windows->findOpen(name) : nullptr;
}

// A window counts as shown before its move has quite ended: its transition
// bots must be done too.
bool inTransition(const TAV::G_WINDOW& window) {
    return window.busy || !window.transitionBots.empty();
}

// Rounds to the nearest pixel with halves away from zero: 12.5 becomes 13 and -12.5 becomes -13.
TAV::TS_POINT pixelOf(float x, float y) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// Null when the window is not open or is not a PagedWindow.
const game::PagedWindow* pagedWindow(const std::string& name) {
    return dynamic_cast<const game::PagedWindow*>(openWindow(name));
}

// The profile's score is reported as its coins, next to the name, total stars and heart count.
std::optional<ProfileView> profileOf(game::GG_PLAYER* player) {
    if (player == nullptr) {
        return std::nullopt;
    }
    return ProfileView{player->nameUtf8(), player->statistics.score, player->TotalStars(), player->hearts.count};
}

// All three parts are needed: the loaded scene, the current pack and the current level. If any is
// missing, the state line's level is null.
std::optional<LevelView> levelOf(const game::GG_GAMEPLAY* scene) {
    const game::PackDescription* pack = game::gGAME->currentPack();
    const game::LevelProgress* level = game::gGAME->currentLevel();
    if (scene == nullptr || pack == nullptr || level == nullptr) {
        return std::nullopt;
    }
    const game::GG_PLAY_COUNTERS& counters = scene->counters;
    return LevelView{pack->id, level->id, counters.errors, counters.hintsUsed, counters.elapsed};
}

// Where the level stands in the profile's list of the pack, which is the
// level screen's item index.
std::optional<int> levelIndex(game::GG_PLAYER& player, int pack, int level) {
    const game::PackProgress* progress = player.findPack(static_cast<uint32_t>(pack));
    if (progress == nullptr) {
        return std::nullopt;
    }
    // The first entry with that id wins. The result counts entries, not ids: level 7 stored third
    // in the pack's list gives 2.
    for (size_t index = 0; index < progress->levels.size(); ++index) {
        if (progress->levels[index].id == level) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

}  // namespace

// Both the game and its gameplay scene may be absent. A scene whose process does not yet report
// Loaded also gives null.
const game::GG_GAMEPLAY* playedLevel() {
    const game::GG_GAMEPLAY* scene = game::gGAME != nullptr ? game::gGAME->gameplay() : nullptr;
    return scene != nullptr && scene->process.Loaded() ? scene : nullptr;
}

// A window above that is coming, going or modal would take the click.
bool windowAtRest(const std::string& name) {
    const TAV::G_WINDOW_MANAGER* windows = TAV::G_WINDOW_MANAGER::latest();
    if (windows == nullptr) {
        return false;
    }
    // The walk goes from the topmost window down. A moving window met before the name, the named
    // window itself included, gives false. A modal window above it gives false, but the named
    // window may itself be modal.
    for (const TAV::G_WINDOW* window : windows->openWindows()) {
        if (inTransition(*window)) {
            return false;
        }
        if (window->name == name) {
            return true;
        }
        if (window->modal) {
            return false;
        }
    }
    // Also the answer when the named window is not open at all.
    return false;
}

bool screensAtRest() {
    const TAV::G_WINDOW_MANAGER* windows = TAV::G_WINDOW_MANAGER::latest();
    // An open fade window means not at rest even when no window is moving.
    if (windows == nullptr || windows->findOpen(kFadeWindow) != nullptr) {
        return false;
    }
    for (const TAV::G_WINDOW* window : windows->openWindows()) {
        if (inTransition(*window)) {
            return false;
        }
    }
    return true;
}

// Null when the window is not open or holds no control with that id.
std::optional<ControlView> findControl(const std::string& window, int id) {
    const TAV::G_WINDOW* open = openWindow(window);
    const TAV::TC_GUI_OBJECT* control = open != nullptr ? open->findById(id) : nullptr;
    if (control == nullptr) {
        return std::nullopt;
    }
    ControlView view{controlCentre(*control)};
    // Walks from the control up through its parents. Each flag, once false, stays false, so one
    // hidden or disabled ancestor makes the control hidden or disabled.
    for (const TAV::TC_GUI_OBJECT* link = control; link != nullptr; link = link->parent) {
        view.shown = view.shown && link->visible;
        view.enabled = view.enabled && link->enabled;
    }
    return view;
}

std::optional<PagedGridView> findPagedGrid(const std::string& window) {
    const game::PagedWindow* paged = pagedWindow(window);
    const TAV::gPages* pages = paged != nullptr ? paged->pages() : nullptr;
    if (pages == nullptr) {
        return std::nullopt;
    }
    // The grid is turning while the slide effect still has bots or a swipe is held.
    const bool turning =
        pages->slideEffect != nullptr && (!pages->slideEffect->bots.empty() || pages->slideEffect->swiping);
    return PagedGridView{pages->itemCount(),        pages->perPage,       pages->currentPage, turning,
                         paged->previousButtonId(), paged->nextButtonId()};
}

std::optional<TAV::TS_POINT> findItemCentre(const std::string& window, int index) {
    const game::PagedWindow* paged = pagedWindow(window);
    const TAV::gPages* pages = paged != nullptr ? paged->pages() : nullptr;
    // The index counts items across all pages. Anything outside 0 to itemCount-1 gives nullopt
    // before any item is read.
    if (pages == nullptr || index < 0 || index >= pages->itemCount()) {
        return std::nullopt;
    }
    // The item's world position, rounded to whole pixels, is what this reports as its centre.
    const TAV::TS_TRANSFORM world = pages->item(index)->transform.world();
    return pixelOf(world.position.x, world.position.y);
}

// Each part is filled only when its source exists. Without a window manager the list is empty;
// without a game, profile and level stay null.
GameStateView readGameState() {
    GameStateView state;
    if (const TAV::G_WINDOW_MANAGER* windows = TAV::G_WINDOW_MANAGER::latest()) {
        for (const TAV::G_WINDOW* window : windows->openWindows()) {
            state.windows.push_back(window->name);
        }
    }
    if (game::gGAME != nullptr) {
        state.profile = profileOf(game::gGAME->profiles().current());
        state.level = levelOf(playedLevel());
    }
    return state;
}

// The checks run in a fixed order, and the returned text names the first that fails: no profile,
// level screen not open, unknown pack or level, no item, locked item. Only when all pass is the
// item clicked.
std::string chooseLevel(int pack, int level) {
    game::GG_PLAYER* player = game::gGAME != nullptr ? game::gGAME->profiles().current() : nullptr;
    if (player == nullptr) {
        return "no profile is chosen, so no level can start";
    }
    if (openWindow(kLevelWindow) == nullptr) {
        return std::string("a level starts from the level screen (\"") + kLevelWindow + "\"), which is not open";
    }
    // The window is fetched again through the game's screens to get its derived type. A window of
    // another type is reported the same way as an unknown level.
    auto* levels = dynamic_cast<game::GG_WINDOW_LEVEL*>(game::gGAME->screens().findWindow(kLevelWindow));
    const std::optional<int> index = levelIndex(*player, pack, level);
    if (levels == nullptr || game::gGAME->packDescription(pack) == nullptr || !index) {
        return "the profile has no level " + std::to_string(level) + " in pack " + std::to_string(pack);
    }
    // The pack is shown before an item is taken by index, so the index from the profile's list is
    // read against that pack's pages.
    levels->showPack(pack);
    game::gPages_Level& pages = levels->levelPages();
    auto* item = dynamic_cast<game::GG_PAGE_ITEM*>(pages.item(*index));
    if (item == nullptr) {
        return "the level screen has no item for level " + std::to_string(level);
    }
    if (item->look == game::kLevelLookLocked) {
        return "level " + std::to_string(level) + " of pack " + std::to_string(pack) + " is locked for this profile";
    }
    // The item goes to the pages' own click handler. An empty return only means the click was
    // made; levelBeingPlayed tells when the level is actually up.
    pages.onItemClicked(item);
    return {};
}

bool levelBeingPlayed(int pack, int level) {
    const std::optional<LevelView> played = game::gGAME != nullptr ? levelOf(playedLevel()) : std::nullopt;
    // Stays false while the fade window is open, even when the right level is already loaded.
    return played && played->pack == pack && played->level == level && openWindow(kFadeWindow) == nullptr;
}

}  // namespace replay
