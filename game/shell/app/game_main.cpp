// The game's hooks: onMain registers them and runs the engine; onStart opens
// the repositories, reads the configuration and starts the loading screen;
// onDraw runs the loading screen, then the game; the input and focus hooks
// reach gGame; onLoopEnd shuts everything down in order.
#include <memory>
#include <string>

#include "engine/audio/g_sound_catalogue.h"
#include "engine/render/tc_render.h"
#include "engine/resources/tc_repository.h"
#include "engine/runtime/exit_status.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/log_file_sink.h"
#include "engine/runtime/tc_game.h"
#include "engine/runtime/tc_game_service_one.h"
#include "engine/runtime/tc_window.h"
#include "engine/runtime/user_folder_lock.h"
#include "game/shell/app/g_game.h"
#include "game/shell/loading/g_loader_screen.h"
#include "game/shell/app/game_hooks.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/loading/loading_work.h"
#include "game/shell/config/user_folder.h"

namespace game {

namespace {

using namespace TAV;

constexpr float kMaximumFrameStep = 1.0f / 30.0f;
constexpr int kRatePerSecond = 60;
constexpr int kStartFailed = -112;
constexpr const char* kWindowTitle = "Picture Cross";
constexpr const char* kArchivePassword = PC_DEFAULT_ARCHIVE_PASSWORD;

// The main repository and "data" are plain folders; the other two are archives.
constexpr const char* kPlainRepositories[] = {"", "data"};
constexpr const char* kArchiveRepositories[] = {"data/share/main/other", "data/share/image/gui"};

std::unique_ptr<G_LOADER_SCREEN> loader;
bool loadingFailed = false;
UserFolderLock userFolderLock;

void loadRepositories() {
    for (const char* path : kPlainRepositories) {
        tcREPOSITORY->loadRepository(path);
    }
    for (const char* path : kArchiveRepositories) {
        tcREPOSITORY->loadRepository(path, kArchivePassword);
    }
}

void removeRepositories() {
    for (const char* path : {"data/share/main/other", "data/share/image/gui", "data", ""}) {
        tcREPOSITORY->unloadRepository(path);
    }
}

// As soon as "game.xml" has named the user folder; what was reported before
// waits for the log. A host that runs the game (the replay tool) may have
// chosen the log already, and keeps it.
void openUserLog() {
    const StartupSettings& startup = gGAME->configuration.startup;
    if (processLogIsOpen() || (startup.company.empty() && startup.product.empty())) {
        return;
    }
    if (const std::string folder = gGAME->configuration.userFolder(); !folder.empty()) {
        openProcessLog(folder + kLogFileName);
    }
}

// A second copy on the same folder would keep its own list of profiles, and
// whichever saved last would drop the other's players: it stops before it
// reads any. A lock that cannot be taken at all (a folder that cannot be
// written) stops nothing: the saves report that folder themselves.
bool lockUserFolder() {
    const std::string folder = gGAME->configuration.userFolder();
    std::string error;
    if (folder.empty() || userFolderLock.acquire(folder, kLockFileName, error) != UserFolderLockResult::HeldByAnother) {
        if (!error.empty()) {
            reportError("Shell: " + error);
        }
        return true;
    }
    logFatalMessage("Shell: " + error + "; this copy stops so that no player is lost");
    tcWINDOW->messageBox(kWindowTitle,
                         "Picture Cross is already running for this user.\n\n"
                         "Only one copy can keep the players' progress; this one closes.");
    return false;
}

int handleStart(void*) {
    tcGAME->updateRateLimit = kRatePerSecond;
    tcGAME->drawRateLimit = kRatePerSecond;
    tcFRAME_TIMER->setMaximumStep(kMaximumFrameStep);
    tcWINDOW->setTitle(kWindowTitle);
    loadRepositories();
    createGameObjects();
    const bool configured = gGAME->configuration.read() >= 0;
    openUserLog();
    if (configured && !lockUserFolder()) {
        return kStartFailed;
    }
    if (!configured || gGAME->configuration.readResourceList(kArchivePassword) < 0) {
        return kStartFailed;
    }
    gGAME->frame().applyDisplayMode();
    loader = std::make_unique<G_LOADER_SCREEN>(&loadGameWorld, gameObjects->windows.get());
    loader->prepare();
    loader->start();
    return 1;
}

// A failed loading ends the game; the player is told why on stderr and in
// the log, not left with a window that closed by itself. The title never
// opens, and the process ends with the start-up failure's status.
void endLoading() {
    if (loader->workResult() < 0) {
        logFatalMessage("Shell: loading failed; the last error was: " + lastError.str());
        loadingFailed = true;
        tcGAME->running = false;
        return;
    }
    gGAME->finishLoading();
    loader.reset();
}

int handleDraw(void*) {
    if (gGAME->state() == GameState::Loading) {
        loader->update();
        loader->draw();
        if (loader->finished()) {
            endLoading();
        }
    } else {
        gGAME->frame().advance();
        gSOUND_CATALOGUE->update();
        gGAME->frame().drawAll();
    }
    gGAME->frame().drawScreenBars();
    return 1;
}

int handleKeyDown(void* key) {
    if (gGAME->state() == GameState::Loading) {
        loader->skip();
    } else {
        gGAME->frame().pressKey(callbackInteger(key));
    }
    return 1;
}

int handleKeyUp(void* key) {
    if (gGAME->state() == GameState::Running) {
        gGAME->frame().releaseKey(callbackInteger(key));
    }
    return 1;
}

int handleMouseMove(void*) {
    if (gGAME->state() == GameState::Running) {
        gGAME->frame().movePointer();
    }
    return 1;
}

int handleDeactivate(void*) {
    gGAME->frame().loseFocus();
    return 1;
}

int handleActivate(void*) {
    gGAME->frame().regainFocus();
    return 1;
}

int handleClose(void*) {
    tcGAME->running = false;
    return 1;
}

TC_CALLBACK** const kGameHooks[] = {&onStart,    &onDraw,       &onKeyDown, &onKeyUp,  &onMouseMove,
                                    &onActivate, &onDeactivate, &onClose,   &onLoopEnd};

void unregisterHooks() {
    for (TC_CALLBACK** hook : kGameHooks) {
        delete *hook;
        *hook = nullptr;
    }
}

int handleLoopEnd(void*) {
    loader.reset();
    if (gGAME != nullptr) {
        gGAME->destroyScene();
        gGAME->shutdown();
        tcREPOSITORY->collect();
        gGAME->configuration.removeResourceList();
    }
    destroyGameObjects();
    removeRepositories();
    unregisterHooks();
    fShutdown();
    return 1;
}

int handleMain(void*) {
    if (startGame() < 0) {
        return kResultStartFailed;
    }
    TC_GAME_SERVICE_ONE::run();
    return loadingFailed ? kResultStartFailed : kResultNormalRun;
}

// Registered before main runs, as the engine's process entry expects.
const bool registered = [] {
    onMain = createCallback(&handleMain);
    return true;
}();

}  // namespace

int startGame() {
    tcGAME = TC_GAME::fGetGame();
    onStart = createCallback(&handleStart);
    onDraw = createCallback(&handleDraw);
    onKeyDown = createCallback(&handleKeyDown);
    onKeyUp = createCallback(&handleKeyUp);
    onMouseMove = createCallback(&handleMouseMove);
    onActivate = createCallback(&handleActivate);
    onDeactivate = createCallback(&handleDeactivate);
    onClose = createCallback(&handleClose);
    onLoopEnd = createCallback(&handleLoopEnd);
    const int started = TC_GAME_SERVICE_ONE::start(kWindowTitle);
    return started < 0 ? started : 1;
}

}  // namespace game
