// SdlPlatform: the desktop platform over SDL2. One framed window centred on
// the desktop, or for fullscreen a borderless window of the desktop size at
// (0, 0); SDL's events turned into the engine's; an OpenGL 3.3 core context.
#pragma once

#include <memory>

#include "engine/runtime/platform.h"

struct SDL_Window;
union SDL_Event;

namespace TAV::platform {

class SdlPlatform : public Platform {
public:
    // Starts SDL's video; when that fails the failure is logged and every
    // window operation reports failure or does nothing.
    SdlPlatform();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool createWindow(const std::string& titleUtf8, const WindowMode& mode) override;
    std::string windowUnavailableReason() const override { return unavailableReason_; }
    void applyWindowMode(const WindowMode& mode) override;
    void setWindowTitle(const std::string& titleUtf8) override;
    TS_POINT desktopSize() const override;
    TS_POINT clientSize() const override;
    std::optional<Rect> windowPlacement() const override;
    std::vector<Rect> displayBounds() const override;
    void showMessageBox(const std::string& caption, const std::string& text) override;

    void showCursor(bool visible) override;
    void confineCursor(const std::optional<Rect>& area) override;

    bool pollEvent(Event& event) override;
    bool waitEvent(uint32_t milliseconds) override;

    uint32_t ticks() override;
    void sleep(uint32_t milliseconds) override;
    int64_t wallClock() override;

    bool createGLContext() override;
    TS_POINT drawableSize() const override;
    void swapBuffers() override;

    // The window's client size in pixels ((0, 0) without a window).
    TS_POINT windowSize() const;

private:
    bool translate(const SDL_Event& source, Event& event);
    bool translateKeyDown(const SDL_Event& source, Event& event);

    bool videoReady_ = false;
    std::string unavailableReason_;
    SDL_Window* window_ = nullptr;
    bool windowHasGL_ = false;
    // Kept here: not every video driver reports the borderless look back.
    bool fullscreen_ = false;
    void* glContext_ = nullptr;
};

std::unique_ptr<Platform> createSdlPlatform();

}  // namespace TAV::platform
