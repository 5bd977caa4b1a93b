// The window's modes and the placement arithmetic of the game picture in the
// client area, over the platform's window.
#include "engine/runtime/tc_window.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/platform.h"
#include "engine/runtime/hooks.h"

namespace TAV {

TC_WINDOW* tcWINDOW = nullptr;

namespace {

platform::WindowMode platformMode(int width, int height, bool fullscreen,
                                  const std::optional<platform::Rect>& placement) {
    return platform::WindowMode{width, height, fullscreen, placement};
}

}  // namespace

// Reads the desktop size once; in this file desktopSize_ is set only here, so all later fitting
// uses the size seen at construction.
TC_WINDOW::TC_WINDOW(TS_POINT size)
    : width_(size.x), height_(size.y), desktopSize_(platform::current().desktopSize()) {}

// On failure created_ stays false and a generic message stands in when the platform gives no
// reason.
int TC_WINDOW::create(const std::string& titleUtf8) {
    platform::Platform& desktop = platform::current();
    if (!desktop.createWindow(titleUtf8, platformMode(width_, height_, fullscreen_, placement_))) {
        const std::string reason = desktop.windowUnavailableReason();
        reportError(reason.empty() ? "Window: the window could not be created" : reason);
        return -1;
    }
    created_ = true;
    // Passing the stored fullscreen_ back means no windowed placement is captured here; the call
    // re-applies the mode and, in fullscreen, sets the cursor clip.
    applyMode(width_, height_, fullscreen_, desktopResolution_);
    return 1;
}

void TC_WINDOW::applyMode(int width, int height, bool fullscreen, bool desktopResolution) {
    if (width < 1 || height < 1) {
        reportError("Window: the mode " + std::to_string(width) + "x" + std::to_string(height) +
                    " is refused; the window keeps its mode");
        return;
    }
    // Leaving the window for fullscreen keeps where it was to return there.
    if (fullscreen && !fullscreen_ && created_) {
        placement_ = windowedPlacement();
    }
    width_ = width;
    height_ = height;
    fullscreen_ = fullscreen;
    desktopResolution_ = desktopResolution;
    platform::Platform& desktop = platform::current();
    desktop.applyWindowMode(platformMode(width, height, fullscreen, placement_));
    // updateCursorClip returns at once when windowed, so the confinement is released here instead.
    if (!fullscreen) {
        desktop.confineCursor(std::nullopt);
    }
    updateCursorClip();
}

// Always stored; in fullscreen it is only remembered and used when applyMode goes windowed again.
void TC_WINDOW::placeWindowed(const std::optional<platform::Rect>& placement) {
    placement_ = placement;
    if (created_ && !fullscreen_) {
        platform::current().applyWindowMode(platformMode(width_, height_, false, placement_));
    }
}

// Falls back to the stored placement in fullscreen, before creation, or when the platform reports
// none.
std::optional<platform::Rect> TC_WINDOW::windowedPlacement() const {
    if (created_ && !fullscreen_) {
        if (const std::optional<platform::Rect> now = platform::current().windowPlacement()) {
            return now;
        }
    }
    return placement_;
}

std::vector<platform::Rect> TC_WINDOW::displayBounds() const {
    return platform::current().displayBounds();
}

void TC_WINDOW::updateCursorClip() {
    if (!fullscreen_) {
        return;
    }
    platform::Platform& desktop = platform::current();
    // An unknown desktop (no display) gives nothing to keep the cursor in.
    const bool desktopUnknown = desktopSize_.x < 1 || desktopSize_.y < 1;
    // A game as large as the desktop fills it, so there is nothing to confine.
    if (desktopUnknown || (width_ == desktopSize_.x && height_ == desktopSize_.y)) {
        desktop.confineCursor(std::nullopt);
        return;
    }
    const TS_VECTOR2 offset = pictureOffset();
    const int left = static_cast<int>(offset.x);
    const int top = static_cast<int>(offset.y);
    // Example: desktop 1920x1080, game 1024x768 at desktop resolution gives offset (240, 0) and
    // the rectangle {240, 0, 1680, 1080}. Without desktop resolution the offset is 0 and the
    // rectangle starts at the desktop corner.
    desktop.confineCursor(platform::Rect{left, top, desktopSize_.x - left, desktopSize_.y - top});
}

TS_POINT TC_WINDOW::displaySize() const {
    if (fullscreen_) {
        return desktopSize_;
    }
    const TS_POINT client = platform::current().clientSize();
    // A client size with a zero or negative side falls back to the game size.
    return client.x > 0 && client.y > 0 ? client : TS_POINT{width_, height_};
}

// An unknown display (no desktop) gives nothing to fit into.
float TC_WINDOW::pictureScale() const {
    // Takes the smaller ratio so the whole picture fits. Example: 1920x1080 over 1024x768 gives
    // min(1.875, 1.40625) = 1.40625, so height limits.
    const TS_POINT display = displaySize();
    if (!desktopResolution_ || display.x < 1 || display.y < 1) {
        return 1.0f;
    }
    return std::min(static_cast<float>(display.x) / static_cast<float>(width_),
                    static_cast<float>(display.y) / static_cast<float>(height_));
}

TS_VECTOR2 TC_WINDOW::pictureOffset() const {
    const TS_POINT display = displaySize();
    if (!desktopResolution_ || display.x < 1 || display.y < 1) {
        return {0.0f, 0.0f};
    }
    const float scale = pictureScale();
    // Centres the leftover space; with the numbers above the picture is 1440x1080, so the offset
    // is ((1920-1440)/2, 0) = (240, 0).
    return {(static_cast<float>(display.x) - static_cast<float>(width_) * scale) / 2.0f,
            (static_cast<float>(display.y) - static_cast<float>(height_) * scale) / 2.0f};
}

TS_POINT TC_WINDOW::screenToGame(TS_POINT clientPoint) const {
    const float scale = pictureScale();
    const TS_VECTOR2 offset = pictureOffset();
    // The inverse of the placement. Floor, not truncation, keeps points left of the picture
    // negative. Example: x 100 gives (100-240)/1.40625 = -99.56, which floors to -100; x 1679
    // gives 1023.
    return {static_cast<int>(std::floor((static_cast<float>(clientPoint.x) - offset.x) / scale)),
            static_cast<int>(std::floor((static_cast<float>(clientPoint.y) - offset.y) / scale))};
}

void TC_WINDOW::showCursor(bool visible) {
    // Recorded first so cursorVisible() reports the last request.
    cursorVisible_ = visible;
    platform::current().showCursor(visible);
}

void TC_WINDOW::setTitle(const std::string& titleUtf8) {
    platform::current().setWindowTitle(titleUtf8);
}

void TC_WINDOW::messageBox(const std::string& caption, const std::string& text) {
    platform::current().showMessageBox(caption, text);
}

}  // namespace TAV
