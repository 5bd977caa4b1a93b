// The window's modes and the fullscreen placement arithmetic over the
// platform's window.
#include "engine/runtime/tc_window.h"

#include <algorithm>

#include "engine/runtime/platform.h"
#include "engine/runtime/hooks.h"

namespace TAV {

TC_WINDOW* tcWINDOW = nullptr;

namespace {

platform::WindowMode platformMode(int width, int height, bool fullscreen) {
    return platform::WindowMode{width, height, fullscreen};
}

}  // namespace

TC_WINDOW::TC_WINDOW(TS_POINT size)
    : width_(size.x), height_(size.y), desktopSize_(platform::current().desktopSize()) {}

int TC_WINDOW::create(const std::string& titleUtf8) {
    platform::Platform& desktop = platform::current();
    if (!desktop.createWindow(titleUtf8, platformMode(width_, height_, fullscreen_))) {
        const std::string reason = desktop.windowUnavailableReason();
        reportError(reason.empty() ? "Window: the window could not be created" : reason);
        return -1;
    }
    created_ = true;
    applyMode(width_, height_, fullscreen_, desktopResolution_);
    return 1;
}

void TC_WINDOW::applyMode(int width, int height, bool fullscreen, bool desktopResolution) {
    if (width < 1 || height < 1) {
        reportError("Window: the mode " + std::to_string(width) + "x" + std::to_string(height) +
                    " is refused; the window keeps its mode");
        return;
    }
    width_ = width;
    height_ = height;
    fullscreen_ = fullscreen;
    desktopResolution_ = desktopResolution;
    platform::Platform& desktop = platform::current();
    desktop.applyWindowMode(platformMode(width, height, fullscreen));
    if (!fullscreen) {
        desktop.confineCursor(std::nullopt);
    }
    updateCursorClip();
}

void TC_WINDOW::updateCursorClip() {
    if (!fullscreen_) {
        return;
    }
    platform::Platform& desktop = platform::current();
    // An unknown desktop (no display) gives nothing to fit into.
    const bool desktopUnknown = desktopSize_.x < 1 || desktopSize_.y < 1;
    if (desktopUnknown || (width_ == desktopSize_.x && height_ == desktopSize_.y)) {
        fullscreenScale_ = 1.0f;
        fullscreenOffset_ = {0.0f, 0.0f};
        desktop.confineCursor(std::nullopt);
        return;
    }
    const float desktopWidth = static_cast<float>(desktopSize_.x);
    const float desktopHeight = static_cast<float>(desktopSize_.y);
    fullscreenScale_ = std::min(desktopWidth / static_cast<float>(width_), desktopHeight / static_cast<float>(height_));
    fullscreenOffset_ = {(desktopWidth - static_cast<float>(width_) * fullscreenScale_) / 2.0f,
                         (desktopHeight - static_cast<float>(height_) * fullscreenScale_) / 2.0f};
    const int left = static_cast<int>(fullscreenOffset_.x);
    const int top = static_cast<int>(fullscreenOffset_.y);
    desktop.confineCursor(platform::Rect{left, top, desktopSize_.x - left, desktopSize_.y - top});
}

TS_POINT TC_WINDOW::screenToGame(TS_POINT clientPoint) const {
    if (!fullscreen_ || !desktopResolution_) {
        return clientPoint;
    }
    return {static_cast<int>((static_cast<float>(clientPoint.x) - fullscreenOffset_.x) / fullscreenScale_),
            static_cast<int>((static_cast<float>(clientPoint.y) - fullscreenOffset_.y) / fullscreenScale_)};
}

void TC_WINDOW::showCursor(bool visible) {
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
