// The platform: everything the engine needs from the desktop, behind one
// interface with two implementations: SDL2 (a real window) and headless (no
// window, events injected by code, a virtual clock advanced by code). Nothing
// above this interface can tell them apart. Declared here, at the bottom of
// the stack, because the runtime's window, clock and message pump are built
// over it; engine/platform implements it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/ts_point.h"

namespace TAV::platform {

// One message taken from the platform's queue, already in the engine's terms:
// virtual key codes of the engine's table (mouse buttons 1 left, 2 right,
// 4 middle) and positions in window client pixels.
struct Event {
    enum class Type {
        KeyDown,      // key (auto-repeat repeats it); text holds what the key typed
        KeyUp,        // key
        Text,         // text typed with no key-down of its own (dead keys, IME)
        MouseMove,    // position
        ButtonDown,   // key = 1, 2 or 4; position
        ButtonUp,     // key = 1, 2 or 4; position
        Activate,     // the window became active or gained keyboard focus
        Deactivate,   // the window became inactive or lost keyboard focus
        Expose,       // the window's picture was lost (shown, uncovered, resized): draw it again
        CloseRequest  // the window is asked to close; it is never destroyed by this
    };
    Type type = Type::KeyDown;
    int key = 0;
    TS_POINT position;
    std::u16string text;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct WindowMode {
    int width = 1024;
    int height = 768;
    bool fullscreen = false;  // borderless, top-most, at (0, 0) of the desktop
    // Windowed: the window's client area on the desktop; without one the
    // window has the size above, centred.
    std::optional<Rect> placement;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Window. One window exists for the whole run; its client area starts at
    // the size asked for (the desktop size in fullscreen).
    virtual bool createWindow(const std::string& titleUtf8, const WindowMode& mode) = 0;
    // Why no window can be opened at all (no display), for the player; empty
    // when a window may be possible.
    virtual std::string windowUnavailableReason() const { return {}; }
    virtual void applyWindowMode(const WindowMode& mode) = 0;
    virtual void setWindowTitle(const std::string& titleUtf8) = 0;
    virtual TS_POINT desktopSize() const = 0;
    // The window's client area now, in the coordinates of pointer positions
    // (the player may resize or maximise the window); {0, 0} when it always
    // has the size asked for.
    virtual TS_POINT clientSize() const { return {}; }
    // Where the windowed window's client area is on the desktop now; nullopt
    // without a window or in fullscreen.
    virtual std::optional<Rect> windowPlacement() const { return std::nullopt; }
    // The desktop's displays in desktop coordinates; empty when unknown.
    virtual std::vector<Rect> displayBounds() const { return {}; }
    virtual void showMessageBox(const std::string& caption, const std::string& text) = 0;

    // Cursor.
    virtual void showCursor(bool visible) = 0;
    // Confines the cursor to a rectangle of window client pixels; nullopt frees it.
    virtual void confineCursor(const std::optional<Rect>& area) = 0;

    // Messages: takes one pending message without blocking.
    virtual bool pollEvent(Event& event) = 0;
    // Waits, without taking it, until a message is pending or the time has
    // passed: true when one is pending. The headless platform waits by
    // moving its clock.
    virtual bool waitEvent(uint32_t milliseconds) = 0;

    // Time: a wrapping 32-bit millisecond tick count, whole-millisecond sleeps
    // and the calendar time in seconds since 1970 (UTC).
    virtual uint32_t ticks() = 0;
    virtual void sleep(uint32_t milliseconds) = 0;
    virtual int64_t wallClock() = 0;

    // OpenGL: a 3.3 core context on the window (false when there is none, as in
    // headless runs, which draw with the recording device instead).
    virtual bool createGLContext() = 0;
    virtual TS_POINT drawableSize() const = 0;
    virtual void swapBuffers() = 0;
};

// The platform the engine runs on. The process entry installs SDL; tests and
// headless tools install the headless platform before anything else runs.
// When nothing is installed, current() installs the headless platform;
// install(nullptr) takes the installed one away again.
Platform& current();
void install(std::unique_ptr<Platform> platform);
bool installed();

}  // namespace TAV::platform
