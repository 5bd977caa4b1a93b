// ReplayTarget: what a replay script asks of the running game. The game
// probe answers for the real game; tests answer with a journal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/ts_point.h"
#include "tools/replay/board_strokes.h"
#include "tools/replay/figure.h"
#include "tools/replay/game_view.h"

namespace replay {

class ReplayTarget {
public:
    virtual ~ReplayTarget() = default;

    // Input, in game pixels; delivered in the frame in which it is injected.
    virtual void movePointer(TAV::TS_POINT position) = 0;
    virtual void buttonDown(int button, TAV::TS_POINT position) = 0;
    virtual void buttonUp(int button, TAV::TS_POINT position) = 0;
    // `text` is what the key types (empty for control keys).
    virtual void keyDown(int key, const std::u16string& text) = 0;
    virtual void keyUp(int key) = 0;
    // Text that comes with no key of its own.
    virtual void typeText(const std::u16string& text) = 0;
    virtual void requestClose() = 0;

    virtual bool windowOpen(const std::string& name) const = 0;
    // The open windows, topmost first: failures list them.
    virtual std::vector<std::string> openWindowNames() const = 0;
    // The engine errors reported since the previous call.
    virtual std::vector<std::string> takeNewErrors() = 0;

    // Asks for the picture of the next drawn frame; shotPending stays true
    // until it is taken. An empty result means written (or skipped where the
    // run draws no pictures); otherwise it says why not.
    virtual void requestShot(const std::string& file) = 0;
    virtual bool shotPending() const = 0;
    virtual std::string shotResult() const = 0;

    // The level being played, read from the board's own layout: the drags
    // that open every filled cell, and closed empty cells to fill wrongly
    // (up to `count`). Both empty when no level is being played.
    virtual std::vector<Stroke> solutionStrokes() const = 0;
    virtual std::vector<TAV::TS_POINT> wrongCells(int count) const = 0;
    // The centre of the hint button; nullopt when no level is being played.
    virtual std::optional<TAV::TS_POINT> hintButton() const = 0;
    virtual int64_t measure(Figure figure) const = 0;

    // Named things of the open windows. A window at rest is open, not coming
    // in or going out, and has no such window or a modal one above it.
    virtual bool windowAtRest(const std::string& name) const = 0;
    // Nullopt when the window is not open or has no control of that id.
    virtual std::optional<ControlView> control(const std::string& window, int id) const = 0;
    // Nullopt when the window is not open or shows no paged grid.
    virtual std::optional<PagedGridView> pagedGrid(const std::string& window) const = 0;
    // The centre of the grid's item where it is drawn now.
    virtual std::optional<TAV::TS_POINT> itemCentre(const std::string& window, int index) const = 0;
    virtual GameStateView gameState() const = 0;
    // No window is coming, going or fading the screens over.
    virtual bool screensAtRest() const = 0;
    // Chooses the level as the level screen does; empty when chosen,
    // otherwise why not. levelStarted is true once it is being played with
    // the screens' fade gone.
    virtual std::string startLevel(int pack, int level) = 0;
    virtual bool levelStarted(int pack, int level) const = 0;
    // Lets real time pass with the game held: no frame, no game time; the
    // sound thread plays on.
    virtual void holdRealTime(int milliseconds) = 0;
};

}  // namespace replay
