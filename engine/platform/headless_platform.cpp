// The headless platform: a queue of injected events, virtual clocks and a
// record of what the engine asked of the window.
#include "engine/platform/headless_platform.h"

#include <cstdio>
#include <utility>

#include "engine/runtime/key_codes.h"

namespace TAV::platform {

namespace {

// The ASCII distance between an upper-case letter and its lower-case form.
constexpr int kLowerCaseDistance = 'a' - 'A';

// The US layout as the engine's key-state mirror sees it: Shift acts like Caps
// Lock, so it capitalises letters and leaves digits alone.
std::u16string usLayoutText(int key, bool shiftHeld) {
    // A letter key's code is used as its character: with Shift it is the code itself, without
    // Shift it is the code plus kLowerCaseDistance.
    if (key >= kKeyLetterA && key <= kKeyLetterZ) {
        const int character = shiftHeld ? key : key + kLowerCaseDistance;
        return std::u16string(1, static_cast<char16_t>(character));
    }
    // Digits and Space type their own key code whether or not Shift is held; any other key types
    // nothing.
    if ((key >= kKeyDigit0 && key <= kKeyDigit9) || key == kKeySpace) {
        return std::u16string(1, static_cast<char16_t>(key));
    }
    return {};
}

}  // namespace

bool HeadlessPlatform::createWindow(const std::string& titleUtf8, const WindowMode& mode) {
    windowCreated_ = true;
    title_ = titleUtf8;
    mode_ = mode;
    return true;
}

void HeadlessPlatform::applyWindowMode(const WindowMode& mode) {
    mode_ = mode;
}

void HeadlessPlatform::setWindowTitle(const std::string& titleUtf8) {
    title_ = titleUtf8;
}

void HeadlessPlatform::showMessageBox(const std::string& caption, const std::string& text) {
    // Logged to stderr as well as recorded, so the message shows even when no test reads
    // messageBoxes.
    std::fprintf(stderr, "[message box] %s: %s\n", caption.c_str(), text.c_str());
    messageBoxes_.push_back({caption, text});
}

// Events come out in the order they were injected.
bool HeadlessPlatform::pollEvent(Event& event) {
    if (events_.empty()) {
        return false;
    }
    event = std::move(events_.front());
    events_.pop_front();
    return true;
}

// Never blocks. With nothing queued, the virtual clock moves by the whole timeout at once and
// false is returned, so code that waits sees time pass without any real delay.
bool HeadlessPlatform::waitEvent(uint32_t milliseconds) {
    if (!events_.empty()) {
        return true;
    }
    advanceClock(milliseconds);
    return false;
}

TS_POINT HeadlessPlatform::drawableSize() const {
    // There is nothing to draw into before createWindow. After it, fullscreen takes the desktop
    // size and windowed mode the size asked for, so setClientSize does not change this value.
    if (!windowCreated_) {
        return {0, 0};
    }
    return mode_.fullscreen ? desktopSize_ : TS_POINT{mode_.width, mode_.height};
}

void HeadlessPlatform::injectKeyDown(int key, const std::u16string& text) {
    // Shift is marked before the text is worked out. Shift itself types nothing, and letters
    // pressed after it come out upper-case until its key-up.
    if (key == kKeyShift) {
        shiftHeld_ = true;
    }
    // Text given by the caller wins over the layout, so a test can type any character with any
    // key.
    push(Event::Type::KeyDown, key, {}, text.empty() ? usLayoutText(key, shiftHeld_) : text);
}

void HeadlessPlatform::injectKeyUp(int key) {
    if (key == kKeyShift) {
        shiftHeld_ = false;
    }
    push(Event::Type::KeyUp, key);
}

void HeadlessPlatform::injectText(const std::u16string& text) {
    push(Event::Type::Text, 0, {}, text);
}

void HeadlessPlatform::injectMouseMove(TS_POINT position) {
    push(Event::Type::MouseMove, 0, position);
}

void HeadlessPlatform::injectButtonDown(int button, TS_POINT position) {
    push(Event::Type::ButtonDown, button, position);
}

void HeadlessPlatform::injectButtonUp(int button, TS_POINT position) {
    push(Event::Type::ButtonUp, button, position);
}

void HeadlessPlatform::injectActivate() {
    push(Event::Type::Activate);
}

void HeadlessPlatform::injectDeactivate() {
    push(Event::Type::Deactivate);
}

void HeadlessPlatform::injectCloseRequest() {
    push(Event::Type::CloseRequest);
}

void HeadlessPlatform::injectExpose() {
    push(Event::Type::Expose);
}

void HeadlessPlatform::push(Event::Type type, int key, TS_POINT position, std::u16string text) {
    // The text is moved into the event. Events that pass no text or position get the defaults from
    // push.
    events_.push_back(Event{type, key, position, std::move(text)});
}

}  // namespace TAV::platform
