// The scripted platform: headless time and input, optionally a real window.
#include "tools/replay/scripted_platform.h"

namespace replay {

using TAV::TS_POINT;
using TAV::platform::Event;
using TAV::platform::HeadlessPlatform;
using TAV::platform::WindowMode;

ScriptedPlatform::ScriptedPlatform(std::unique_ptr<TAV::platform::Platform> display) : display_(std::move(display)) {}

// The headless side always records the window so its own size and state follow the game; the
// result reports only the display's success, or true when there is no display.
bool ScriptedPlatform::createWindow(const std::string& titleUtf8, const WindowMode& mode) {
    HeadlessPlatform::createWindow(titleUtf8, mode);
    return display_ == nullptr || display_->createWindow(titleUtf8, mode);
}

// Each mode change goes to both sides, so the headless state and the real window stay in step.
void ScriptedPlatform::applyWindowMode(const WindowMode& mode) {
    HeadlessPlatform::applyWindowMode(mode);
    if (display_ != nullptr) {
        display_->applyWindowMode(mode);
    }
}

void ScriptedPlatform::setWindowTitle(const std::string& titleUtf8) {
    HeadlessPlatform::setWindowTitle(titleUtf8);
    if (display_ != nullptr) {
        display_->setWindowTitle(titleUtf8);
    }
}

// With a display, the real desktop's size is reported instead of the headless one.
TS_POINT ScriptedPlatform::desktopSize() const {
    return display_ != nullptr ? display_->desktopSize() : HeadlessPlatform::desktopSize();
}

// The display's queue is emptied on every call so a real window cannot pile up events; only the
// headless queue, fed by the script, yields an event.
bool ScriptedPlatform::pollEvent(Event& event) {
    if (display_ != nullptr) {
        Event dropped;
        while (display_->pollEvent(dropped)) {
        }
    }
    return HeadlessPlatform::pollEvent(event);
}

// There is no context without a display; the headless side is never asked for one.
bool ScriptedPlatform::createGLContext() {
    return display_ != nullptr && display_->createGLContext();
}

TS_POINT ScriptedPlatform::drawableSize() const {
    return display_ != nullptr ? display_->drawableSize() : HeadlessPlatform::drawableSize();
}

// Nothing is presented when the run is fully headless.
void ScriptedPlatform::swapBuffers() {
    if (display_ != nullptr) {
        display_->swapBuffers();
    }
}

}  // namespace replay
