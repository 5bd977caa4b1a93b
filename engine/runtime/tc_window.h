// TC_WINDOW: the application's single top-level window over the platform:
// windowed and fullscreen modes, how the game picture sits in the client area
// (the desktop in fullscreen, else the window as the player sized it: scale
// and offset), cursor confinement and visibility, the title and message boxes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/platform.h"
#include "engine/runtime/ts_point.h"
#include "engine/runtime/ts_vector.h"

namespace TAV {

class TC_WINDOW {
public:
    // size: the client area (and back buffer) in game pixels. Reads the
    // desktop size at once.
    explicit TC_WINDOW(TS_POINT size = {1024, 768});

    // Opens the window, centred, in the current mode. Returns 1, or -1 when
    // the platform cannot open a window (the reason goes to lastError).
    int create(const std::string& titleUtf8);

    // Stores and applies the mode; a width or height below 1 is reported and
    // the mode stays as it was.
    void applyMode(int width, int height, bool fullscreen, bool desktopResolution);

    // Where the window opens when windowed (nullopt: the game's size,
    // centred); applied at once to a windowed window.
    void placeWindowed(const std::optional<platform::Rect>& placement);
    // The windowed window's client area on the desktop now, or the one it
    // returns to when fullscreen ends.
    std::optional<platform::Rect> windowedPlacement() const;
    std::vector<platform::Rect> displayBounds() const;

    // Fullscreen only: keeps the cursor on the game picture.
    void updateCursorClip();

    // A window client point in game pixels.
    TS_POINT screenToGame(TS_POINT clientPoint) const;

    // The client area the game picture is fitted into: the desktop in
    // fullscreen, else the window's client area now.
    TS_POINT displaySize() const;
    // The game picture fitted whole and centred into the client area (at the
    // desktop's resolution; 1 and no offset otherwise).
    float pictureScale() const;
    TS_VECTOR2 pictureOffset() const;

    void showCursor(bool visible);
    void setTitle(const std::string& titleUtf8);
    void messageBox(const std::string& caption, const std::string& text);

    bool exists() const { return created_; }
    TS_POINT desktopSize() const { return desktopSize_; }
    TS_POINT size() const { return {width_, height_}; }
    bool fullscreen() const { return fullscreen_; }
    bool desktopResolution() const { return desktopResolution_; }
    bool cursorVisible() const { return cursorVisible_; }

private:
    bool created_ = false;
    int width_;
    int height_;
    bool fullscreen_ = false;
    bool desktopResolution_ = false;
    bool cursorVisible_ = true;
    TS_POINT desktopSize_;
    std::optional<platform::Rect> placement_;
};

extern TC_WINDOW* tcWINDOW;

}  // namespace TAV
