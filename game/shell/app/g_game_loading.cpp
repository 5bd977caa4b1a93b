// gGame's loading: the world built on the loading worker (profiles, fonts,
// texts, sounds, store, trophies, packs, cursor, windows), the windows'
// resources prepared in advance, and the switch to running on the main
// thread once the loading screen has finished.
#include <string>
#include <string_view>

#include "engine/audio/g_sound_catalogue.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/player/g_player_list.h"
#include "engine/player/g_store_item_list.h"
#include "engine/player/g_trophy_list.h"
#include "engine/render/font_catalogue.h"
#include "engine/resources/localisation_table.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/tc_repository.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_window.h"
#include "engine/runtime/utf.h"
#include "game/puzzle/levels/pack_description.h"
#include "game/shell/app/g_game.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/loading/load_checks.h"
#include "game/shell/loading/prepared_windows.h"

namespace game {

namespace {

constexpr const char* kFontsResource = "data/share/font fonts.xml";
constexpr const char* kStringsResource = "strings.xml";
constexpr const char* kSoundResource = "data/share/main/other sound.xml";
constexpr const char* kCursorResource = "data/share/main/other gCursor.xml";
constexpr const char* kDefaultPlayerName = "player";
constexpr float kPlaylistCheckInterval = 2.5f;

int fail(const std::string& what) {
    TAV::reportError("Shell: " + what);
    return -1;
}

int readLeaderboards(const std::string& resourceName, LeaderboardList& leaderboards) {
    const TAV::RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        return fail("the leaderboard file \"" + resourceName + "\" cannot be read");
    }
    for (pugi::xml_node entry : document.root().children()) {
        const pugi::xml_attribute name = entry.attribute("name");
        const pugi::xml_attribute id = entry.attribute("leaderboard_id");
        if (name && id) {
            leaderboards[name.as_string()] = id.as_string();
        }
    }
    return 1;
}

}  // namespace

int gGame::initialise() {
    GameObjects& objects = *gameObjects;
    const TAV::SaveFormat format{configuration.startup.saveVersion, !edition().inappFile.empty()};
    objects.players->setReadFormat(format);
    const std::string folder = configuration.userFolder();
    if (!folder.empty()) {
        objects.players->load(folder);
    }
    if (!objects.fonts->load(kFontsResource)) {
        return fail("the font catalogue \"" + std::string(kFontsResource) + "\" cannot be read");
    }
    if (objects.strings->load(kStringsResource) < 0) {
        return fail("the texts \"strings.xml\" cannot be read");
    }
    if (profiles_.readTemplate(edition().playerFile, format) < 0) {
        return -1;
    }
    if (edition().defaultPlayer && objects.players->profiles().empty()) {
        // Made current in the list only: the end of loading selects it on the
        // main thread, where the window and the cursor may be touched.
        objects.players->makeCurrent(profiles_.create(TAV::utf8ToUtf16(kDefaultPlayerName)));
    }
    if (!edition().inappFile.empty()) {
        purchases_.readProducts(edition().inappFile);
    }
    return readWorldData();
}

int gGame::readTutorial() {
    const TAV::RepositoryDocument document(edition().tutorialFile);
    // The "tutorial" element may be the root or one of its children.
    const pugi::xml_node root = document.root();
    const pugi::xml_node tutorial =
        std::string_view(root.name()) == "tutorial" ? root : TAV::childByName(root, "tutorial");
    if (!tutorial) {
        TAV::reportError("Tutorial: the file \"" + edition().tutorialFile + "\" cannot be read or has no \"tutorial\"");
        return -1;
    }
    tutorialDescription_.reset();
    tutorialDescription_.append_copy(tutorial);
    return 1;
}

// Steps 8 to 16 of the initialisation; every one but the leaderboards is required.
int gGame::readWorldData() {
    GameObjects& objects = *gameObjects;
    if (readTutorial() < 0) {
        return -1;
    }
    if (objects.sounds->readDescription(kSoundResource) < 0) {
        return fail("the sound catalogue \"" + std::string(kSoundResource) + "\" cannot be read");
    }
    objects.sounds->loadGroup(kMusicGroup);
    objects.sounds->loadGroup(kSoundsGroup);
    const TAV::RepositoryDocument store(edition().storeFile);
    if (!store.loaded()) {
        return fail("the store \"" + edition().storeFile + "\" cannot be read");
    }
    objects.storeItems->read(store.root());
    if (objects.trophies->read(edition().trophiesFile) < 0) {
        return fail("the trophies \"" + edition().trophiesFile + "\" cannot be read");
    }
    if (!edition().leaderboardFile.empty()) {
        readLeaderboards(edition().leaderboardFile, *objects.leaderboards);
    }
    const std::string packsFile = edition().packsDescriptionFile.empty() ? std::string(kDefaultPacksDescriptionFile)
                                                                         : edition().packsDescriptionFile;
    if (!ReadPackDescriptions(packsFile, objects.strings.get(), packDescriptions_)) {
        return fail("the pack descriptions \"" + packsFile + "\" cannot be read");
    }
    // A wrong root or entries all incomplete read as no pack: nothing to play.
    if (packDescriptions_.empty()) {
        return fail("the pack descriptions \"" + packsFile + "\" describe no pack");
    }
    if (!frame_.loadCursor(kCursorResource)) {
        return fail("the cursor \"" + std::string(kCursorResource) + "\" cannot be read");
    }
    if (!objects.windows->loadList(edition().scenesFile)) {
        return fail("the window list \"" + edition().scenesFile + "\" cannot be read");
    }
    // Without its first screen the game would run with nothing to see or click.
    if (objects.windows->find(kTitleWindow) == nullptr) {
        return fail("the window list \"" + edition().scenesFile + "\" gives no \"" + kTitleWindow + "\" window");
    }
    reportMissingScreenWindows(*objects.windows, edition().scenesFile);
    reportDanglingTutorialEntries(tutorialDescription_.document_element(), profiles_.templateProfile());
    return edition().inappFile.empty() ? 1 : purchases_.readOverlay();
}

int gGame::prepareWindows() {
    TAV::G_WINDOW_MANAGER& windows = *gameObjects->windows;
    for (const auto& window : windows.windows()) {
        if (window->loaded) {
            window->unloadResources(false);
        }
    }
    TAV::tcREPOSITORY->collect();
    for (const char* name : kPreparedWindows) {
        if (TAV::G_WINDOW* window = windows.find(name)) {
            window->loadResources();
        }
    }
    return 1;
}

void gGame::finishLoading() {
    GameObjects& objects = *gameObjects;
    frame_.bindCursor();
    selectPlayer(static_cast<GG_PLAYER*>(objects.players->current()));
    objects.sounds->playlistEnabled = true;
    objects.sounds->checkInterval = kPlaylistCheckInterval;
    objects.sounds->checkTimer = 0.0f;
    objects.sounds->startPlaylist(kMusicGroup);
    if (TAV::tcWINDOW != nullptr) {
        TAV::tcWINDOW->setTitle(objects.strings->text("window_title"));
    }
    // On the main thread, under the loading screen's closing cover: the
    // worker has returned, so the window manager is this thread's alone.
    screens_.openTitle();
    state_ = GameState::Running;
}

}  // namespace game
