// G_WINDOW_MANAGER: owns every window of the game. It builds them from a
// window list through the game's factory, opens them by name, keeps the open
// ones ordered by layer (topmost first), routes input from the top down and
// stops at a modal window, draws them from the bottom up and drops at most
// one window per frame once it has finished closing.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/gui/windows/g_window.h"

namespace TAV {

// Builds a window from its description element; null when it cannot.
using WindowFactory = std::function<std::unique_ptr<G_WINDOW>(pugi::xml_node description)>;

class G_WINDOW_MANAGER {
public:
    G_WINDOW_MANAGER();
    ~G_WINDOW_MANAGER();
    G_WINDOW_MANAGER(const G_WINDOW_MANAGER&) = delete;
    G_WINDOW_MANAGER& operator=(const G_WINDOW_MANAGER&) = delete;

    // Every "file" of the list's root children becomes a window; a
    // description that cannot be had or built is reported and skipped.
    // False when the list itself cannot be had or there is no factory.
    bool loadList(std::string_view listName);
    // Takes ownership; the window's manager becomes this one. Null is ignored.
    G_WINDOW* add(std::unique_ptr<G_WINDOW> window);

    // Null for an unknown name; an open window is returned unchanged.
    G_WINDOW* open(std::string_view name, bool immediate);
    G_WINDOW* find(std::string_view name) const;
    G_WINDOW* findOpen(std::string_view name) const;

    int unloadAll(bool force);
    void refreshAll();

    // Input from the top down: the first window that takes it, or any modal
    // window, ends the route. Returns that window's result (0 when none took it).
    int press(int key);
    int release(int key);
    int pointerMove();

    void update();
    void draw();

    // The manager built last and still alive, or null: tools that watch a
    // running game find its windows through it without knowing the game.
    static G_WINDOW_MANAGER* latest();

    const std::vector<G_WINDOW*>& openWindows() const { return open_; }
    const std::vector<std::unique_ptr<G_WINDOW>>& windows() const { return all_; }

    WindowFactory factory;

private:
    void loadDescription(std::string_view fileName);
    void recomputeActiveFlags();
    void removeOpen(G_WINDOW* window);
    template <typename Handler>
    int route(Handler handler);

    std::vector<G_WINDOW*> open_;                 // topmost first
    std::vector<std::unique_ptr<G_WINDOW>> all_;  // in load order
};

}  // namespace TAV
