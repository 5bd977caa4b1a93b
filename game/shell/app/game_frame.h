// GameFrame: one frame of the running game: the update (purchases, the
// gameplay scene and its tutorial, windows, trophy announcements, the heart
// refill), the drawing (scene, windows, purchase overlay, the game's cursor,
// the fullscreen bars), input routing, and pausing when the window loses
// focus.
#pragma once

#include <string_view>

#include "engine/render/g_cursor.h"
#include "game/shell/screen_bars/sprite_screen_bars.h"

namespace TAV {
class gPlayer;
}

namespace game {

class gGame;
class GG_PLAYER;

class GameFrame {
public:
    explicit GameFrame(gGame& game) : game_(game) {}
    GameFrame(const GameFrame&) = delete;
    GameFrame& operator=(const GameFrame&) = delete;

    void advance();
    void drawAll();
    // The bars beside the game's picture, wherever the client area's shape
    // differs from the game's (fullscreen or a resized window); the frame's last drawing.
    void drawScreenBars() const;

    // A key or button going down goes to the tutorial (while a level is
    // active), the scene, then the windows; a release or a pointer move to
    // the scene, the tutorial, then the windows. Nothing while a purchase runs.
    void pressKey(int key);
    void releaseKey(int key);
    void movePointer();

    // The window lost focus: silence, the pause menu over a level in play,
    // and a save. Regained: the profile's volumes and hearts again.
    void loseFocus();
    void regainFocus();

    // Fullscreen when the desktop is smaller than the game, else as set; a
    // window at its kept place when that is still usable.
    void applyDisplayMode();
    // Copies where the windowed window is now into the per-user settings.
    void keepWindowPlacement();
    // F11 (and Alt+Enter): fullscreen on or off, kept in the per-user settings.
    void toggleFullscreen();
    // The game's own cursor, or the desktop's when the profile prefers it.
    void showCursorFor(const GG_PLAYER* profile);
    static void applyVolumes(const TAV::gPlayer& profile);

    bool loadCursor(std::string_view resourceName) { return cursor_.load(resourceName); }
    void bindCursor();
    void releaseCursor();
    ScreenBars* screenBars() { return &screenBars_; }

private:
    bool levelActive() const;
    bool tutorialRunning() const;
    void updateHeartRefill();

    gGame& game_;
    bool cursorVisible_ = true;
    TAV::G_CURSOR cursor_;
    SpriteScreenBars screenBars_;
};

}  // namespace game
