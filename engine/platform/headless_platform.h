// HeadlessPlatform: the platform without a desktop. No window and no GL
// context; events are injected by code, the millisecond clock and the wall
// clock move only when code moves them, and message boxes are logged instead
// of shown (a real one would block forever with nobody to press OK).
#pragma once

#include <atomic>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/platform.h"

namespace TAV::platform {

class HeadlessPlatform : public Platform {
public:
    struct MessageBoxRecord {
        std::string caption;
        std::string text;
    };

    static constexpr TS_POINT kDefaultDesktopSize{1920, 1080};

    // Window.
    bool createWindow(const std::string& titleUtf8, const WindowMode& mode) override;
    void applyWindowMode(const WindowMode& mode) override;
    void setWindowTitle(const std::string& titleUtf8) override;
    TS_POINT desktopSize() const override { return desktopSize_; }
    TS_POINT clientSize() const override { return clientSize_; }
    void showMessageBox(const std::string& caption, const std::string& text) override;

    // Cursor.
    void showCursor(bool visible) override { cursorVisible_ = visible; }
    void confineCursor(const std::optional<Rect>& area) override { cursorArea_ = area; }

    bool pollEvent(Event& event) override;
    bool waitEvent(uint32_t milliseconds) override;

    // Time.
    uint32_t ticks() override { return ticks_.load(); }
    void sleep(uint32_t milliseconds) override { advanceClock(milliseconds); }
    int64_t wallClock() override { return wallClock_.load(); }

    // No GL here: headless runs draw with the recording device.
    bool createGLContext() override { return false; }
    TS_POINT drawableSize() const override;
    void swapBuffers() override {}

    // Injection. A key-down of a printable key without text types what a US
    // layout gives: letters upper-case while Shift is held, digits unshifted.
    void injectKeyDown(int key, const std::u16string& text = {});
    void injectKeyUp(int key);
    void injectText(const std::u16string& text);
    void injectMouseMove(TS_POINT position);
    void injectButtonDown(int button, TS_POINT position);
    void injectButtonUp(int button, TS_POINT position);
    void injectActivate();
    void injectDeactivate();
    void injectCloseRequest();
    void injectExpose();
    size_t pendingEvents() const { return events_.size(); }

    // Clocks (the millisecond clock wraps at 32 bits like the real one).
    void advanceClock(uint32_t milliseconds) { ticks_.fetch_add(milliseconds); }
    void setTicks(uint32_t milliseconds) { ticks_.store(milliseconds); }
    void setWallClock(int64_t secondsSince1970) { wallClock_.store(secondsSince1970); }

    void setDesktopSize(TS_POINT size) { desktopSize_ = size; }
    // As if the player had resized the window ({0, 0}: the size asked for).
    void setClientSize(TS_POINT size) { clientSize_ = size; }

    // What the engine asked of the window, for tests to read.
    bool windowCreated() const { return windowCreated_; }
    const std::string& windowTitle() const { return title_; }
    const WindowMode& windowMode() const { return mode_; }
    bool cursorVisible() const { return cursorVisible_; }
    const std::optional<Rect>& cursorArea() const { return cursorArea_; }
    const std::vector<MessageBoxRecord>& messageBoxes() const { return messageBoxes_; }

private:
    void push(Event::Type type, int key = 0, TS_POINT position = {}, std::u16string text = {});

    std::deque<Event> events_;
    std::atomic<uint32_t> ticks_{0};
    std::atomic<int64_t> wallClock_{0};
    TS_POINT desktopSize_ = kDefaultDesktopSize;
    TS_POINT clientSize_;
    bool shiftHeld_ = false;
    bool windowCreated_ = false;
    std::string title_;
    WindowMode mode_;
    bool cursorVisible_ = true;
    std::optional<Rect> cursorArea_;
    std::vector<MessageBoxRecord> messageBoxes_;
};

}  // namespace TAV::platform
