// G_WINDOW_MANAGER: the window list, opening, routing, updating and drawing.
#include "engine/gui/windows/g_window_manager.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "engine/resources/repository_document.h"
#include "engine/resources/tc_repository.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"

namespace TAV {

namespace {

// The constructor of each manager sets this, and the destructor of the manager it names clears it.
std::atomic<G_WINDOW_MANAGER*> latestManager{nullptr};

// Null (reported) when the description cannot be read or built.
std::unique_ptr<G_WINDOW> buildWindow(const WindowFactory& factory, std::string_view fileName) {
    const RepositoryDocument description(fileName);
    if (!description.loaded()) {
        reportError("Window: the window description \"" + std::string(fileName) + "\" cannot be read");
        return nullptr;
    }
    // The factory gets the root element of the loaded description.
    std::unique_ptr<G_WINDOW> window = factory(description.root());
    if (window == nullptr) {
        reportError("Window: no window could be built from \"" + std::string(fileName) + "\"");
    }
    return window;
}

}  // namespace

G_WINDOW_MANAGER::G_WINDOW_MANAGER() {
    latestManager.store(this);
}

G_WINDOW_MANAGER::~G_WINDOW_MANAGER() {
    G_WINDOW_MANAGER* self = this;
    // The pointer is cleared only if it still names this manager. For example, build A, build B,
    // destroy A: latest() still returns B.
    latestManager.compare_exchange_strong(self, nullptr);
}

G_WINDOW_MANAGER* G_WINDOW_MANAGER::latest() {
    return latestManager.load();
}

bool G_WINDOW_MANAGER::loadList(std::string_view listName) {
    if (!factory) {
        reportError("Window: no window factory to build \"" + std::string(listName) + "\"");
        return false;
    }
    const RepositoryDocument list(listName);
    if (!list.loaded()) {
        reportError("Window: the window list \"" + std::string(listName) + "\" cannot be read");
        return false;
    }
    // Children without a "file" attribute are skipped, and a failed description does not stop the
    // rest. The list counts as loaded even if every description failed.
    for (const pugi::xml_node entry : list.root().children()) {
        if (const pugi::xml_attribute file = entry.attribute("file")) {
            loadDescription(readText(file));
        }
    }
    return true;
}

void G_WINDOW_MANAGER::loadDescription(std::string_view fileName) {
    std::unique_ptr<G_WINDOW> window = buildWindow(factory, fileName);
    if (window != nullptr) {
        add(std::move(window));
    }
}

G_WINDOW* G_WINDOW_MANAGER::add(std::unique_ptr<G_WINDOW> window) {
    if (window == nullptr) {
        return nullptr;
    }
    window->manager = this;
    // all_ keeps load order, so find() returns the earliest loaded window when two windows share a
    // name.
    all_.push_back(std::move(window));
    return all_.back().get();
}

G_WINDOW* G_WINDOW_MANAGER::find(std::string_view name) const {
    for (const std::unique_ptr<G_WINDOW>& window : all_) {
        if (window->name == name) {
            return window.get();
        }
    }
    return nullptr;
}

G_WINDOW* G_WINDOW_MANAGER::findOpen(std::string_view name) const {
    for (G_WINDOW* window : open_) {
        if (window->name == name) {
            return window;
        }
    }
    return nullptr;
}

G_WINDOW* G_WINDOW_MANAGER::open(std::string_view name, bool immediate) {
    G_WINDOW* window = find(name);
    if (window == nullptr || window->open) {
        return window;
    }
    // Resources are loaded on the first opening, or again after finishHiding unloaded them.
    if (!window->loaded) {
        window->loadResources();
    }
    // A window that finished closing this frame is still listed until the
    // next update; list it once, at the top of its layer.
    removeOpen(window);
    // Inserting at the front and then stable-sorting by descending layer puts the new window above
    // the others of its layer. Example: layers [2, 0, 0] plus a new layer-0 window sort to [2,
    // new, 0, 0].
    open_.insert(open_.begin(), window);
    std::stable_sort(open_.begin(), open_.end(),
                     [](const G_WINDOW* a, const G_WINDOW* b) { return a->layer > b->layer; });
    // Only a modal window changes which windows below it are active, so a non-modal opening leaves
    // every flag as it is.
    if (window->modal) {
        recomputeActiveFlags();
    }
    window->show(immediate);
    return window;
}

void G_WINDOW_MANAGER::removeOpen(G_WINDOW* window) {
    const auto listed = std::find(open_.begin(), open_.end(), window);
    if (listed != open_.end()) {
        open_.erase(listed);
    }
}

// Windows are walked from the top down. Every window down to and including the first modal one is
// activated, and every window below it is deactivated. Example: [A, modal B, C] leaves A and B
// active and C inactive. Each window is notified on every call, even when its flag does not
// change.
void G_WINDOW_MANAGER::recomputeActiveFlags() {
    // The list is copied because activation handlers may open or close windows.
    const std::vector<G_WINDOW*> windows = open_;
    bool covered = false;
    for (G_WINDOW* window : windows) {
        if (covered) {
            window->active = false;
            window->onDeactivated();
            callIfSet(window->deactivated);
            continue;
        }
        window->active = true;
        window->onPointerMove();
        window->onActivated();
        callIfSet(window->activated);
        covered = window->modal;
    }
}

int G_WINDOW_MANAGER::unloadAll(bool force) {
    for (const std::unique_ptr<G_WINDOW>& window : all_) {
        if (window->loaded) {
            window->unloadResources(force);
        }
    }
    // Returns the repository's collect() result, or 0 when there is no repository.
    return tcREPOSITORY != nullptr ? tcREPOSITORY->collect() : 0;
}

void G_WINDOW_MANAGER::refreshAll() {
    for (const std::unique_ptr<G_WINDOW>& window : all_) {
        window->onRefresh();
    }
}

template <typename Handler>
int G_WINDOW_MANAGER::route(Handler handler) {
    // A window's reaction may open or close others: walk the list as it was.
    const std::vector<G_WINDOW*> windows = open_;
    for (G_WINDOW* window : windows) {
        const int result = handler(*window);
        // A modal window ends the route even when it ignores the input, so windows below it never
        // see the input. Its own result, which may be the ignored value, is returned.
        if (result != kWindowInputIgnored || window->modal) {
            return result;
        }
    }
    return kWindowInputIgnored;
}

int G_WINDOW_MANAGER::press(int key) {
    return route([key](G_WINDOW& window) { return window.onPress(key); });
}

int G_WINDOW_MANAGER::release(int key) {
    return route([key](G_WINDOW& window) { return window.onRelease(key); });
}

int G_WINDOW_MANAGER::pointerMove() {
    return route([](G_WINDOW& window) { return window.onPointerMove(); });
}

void G_WINDOW_MANAGER::update() {
    const std::vector<G_WINDOW*> windows = open_;
    for (G_WINDOW* window : windows) {
        const int result = window->update();
        // Once a window finishes closing, the frame's updates end there. The windows below it skip
        // this frame, and at most one window is removed per frame.
        if (result == kWindowClosed) {
            removeOpen(window);
            if (window->modal) {
                recomputeActiveFlags();
            }
            return;
        }
        if (result == kWindowStopFrame) {
            return;
        }
    }
}

void G_WINDOW_MANAGER::draw() {
    // Drawing runs from the bottom up, so the topmost window is painted last, over the others.
    for (auto window = open_.rbegin(); window != open_.rend(); ++window) {
        (*window)->draw();
    }
}

}  // namespace TAV
