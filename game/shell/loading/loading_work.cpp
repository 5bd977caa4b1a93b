// The loading worker's steps and their progress marks.
#include "game/shell/loading/loading_work.h"

#include "engine/gui/windows/g_window_manager.h"
#include "engine/resources/tc_loader.h"
#include "game/shell/app/g_game.h"
#include "game/shell/app/game_objects.h"

namespace game {

namespace {

// These are the progress marks set between the steps; TC_LOADER::kProgressDone marks the end.
constexpr int kProgressInitialising = 10;
constexpr int kProgressWindows = 40;
constexpr int kProgressRefreshing = 70;

int failLoading(TAV::TC_LOADER* loader) {
    // Progress is still set to done on failure, because the loading screen waits for it before it
    // can finish.
    loader->setProgress(TAV::TC_LOADER::kProgressDone);
    return kLoadingFailed;
}

}  // namespace

int loadGameWorld(TAV::TC_LOADER* loader) {
    loader->setProgress(kProgressInitialising);
    if (gGAME->initialise() < 0) {
        return failLoading(loader);
    }
    loader->setProgress(kProgressWindows);
    // prepareWindows runs only if createScene succeeded.
    if (gGAME->createScene() < 0 || gGAME->prepareWindows() < 0) {
        return failLoading(loader);
    }
    loader->setProgress(kProgressRefreshing);
    // This step cannot fail; its result is not checked.
    gameObjects->windows->refreshAll();
    loader->setProgress(TAV::TC_LOADER::kProgressDone);
    return 1;
}

}  // namespace game
