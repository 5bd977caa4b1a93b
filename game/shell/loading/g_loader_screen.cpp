// The loading screen: description, frame, drawing and the closing fade.
#include "game/shell/loading/g_loader_screen.h"

#include "engine/gui/windows/g_window_manager.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "game/shell/app/g_game.h"

namespace game {

namespace {

void coverShown(void* loader) {
    auto* screen = static_cast<G_LOADER_SCREEN*>(loader);
    screen->markCovered();
}

}  // namespace

// The constructor reads the description at once; `windows` is kept as given and may be null.
G_LOADER_SCREEN::G_LOADER_SCREEN(WorkFunction work, TAV::G_WINDOW_MANAGER* windows, std::string_view resourceName)
    : TC_LOADER(work), windows_(windows) {
    readDescription(resourceName);
}

// The pictures are released only after the wait, since the work may still be running until then.
G_LOADER_SCREEN::~G_LOADER_SCREEN() {
    // The work may still use the window manager and the repository.
    waitForWork();
    releasePictures();
}

void G_LOADER_SCREEN::readDescription(std::string_view resourceName) {
    const TAV::RepositoryDocument document(resourceName);
    // When the document cannot be had, the sprites and splashes keep their defaults and the screen
    // draws no pictures.
    if (!document.loaded()) {
        TAV::reportError("Loading screen: \"" + std::string(resourceName) + "\" cannot be had; it shows nothing");
        return;
    }
    const pugi::xml_node root = document.root();
    background.loadFromXml(TAV::childByName(root, "background"));
    logo.loadFromXml(TAV::childByName(root, "logo"));
    animation.loadFromXml(TAV::childByName(root, "animation"));
    splashes.read(TAV::childByName(root, "splashes"));
}

void G_LOADER_SCREEN::prepare() {
    background.bindTexture();
    logo.bindTexture();
    animation.bindTexture();
}

void G_LOADER_SCREEN::releasePictures() {
    background.unbindTexture();
    logo.unbindTexture();
    animation.unbindTexture();
}

// The base loader starts first and its result is passed on unchanged; the animation plays whatever
// that result is.
int G_LOADER_SCREEN::start() {
    const int started = TC_LOADER::start();
    animation.play();
    return started;
}

void G_LOADER_SCREEN::update() {
    animation.update();
    splashes.update(TAV::frameDelta);
    // Windows are touched only once the work has finished and no splash is left, because until
    // then the worker owns the manager.
    if (!splashes.remaining() && windowsAreMine()) {
        windows_->update();
    }
}

void G_LOADER_SCREEN::draw() {
    background.draw();
    logo.draw();
    animation.draw();
    // Above the loading pictures, so that the closing cover is seen.
    if (!splashes.remaining() && windowsAreMine()) {
        windows_->draw();
    }
    // Splashes are drawn last, so while any is left they lie over the pictures and the windows.
    splashes.draw();
}

// finished_ is set before anything else. The cover's shown callback is then cleared so it cannot
// call back a second time.
void G_LOADER_SCREEN::markCovered() {
    finished_ = true;
    TAV::G_WINDOW* cover = windows_->findOpen(kFadeTransitionWindow);
    if (cover != nullptr) {
        cover->shown = {};
        cover->hide(false);
    }
}

bool G_LOADER_SCREEN::finished() {
    // Until the work is done, progress is complete and no splash is left, this only reports
    // finished_. Once the cover is open, it goes on reporting finished_ until markCovered sets it.
    if (finished_ || coverOpened_ || progress() < kProgressDone || splashes.remaining() || !workFinished()) {
        return finished_;
    }
    // Set before the cover opens, so a later frame never opens a second cover.
    coverOpened_ = true;
    TAV::G_WINDOW* cover = windows_ != nullptr ? windows_->open(kFadeTransitionWindow, false) : nullptr;
    // With no window manager, or no cover opened, nothing would ever call markCovered, so the
    // screen counts as finished at once.
    if (cover == nullptr) {
        finished_ = true;
    } else {
        cover->shown = {&coverShown, this};
    }
    return finished_;
}

}  // namespace game
