// ScriptedPlatform: the headless platform (injected events, virtual clocks,
// logged message boxes) that can borrow a real window and its OpenGL context
// from another platform, so that a scripted run draws real pictures while
// time and input still come only from the script.
#pragma once

#include <memory>

#include "engine/platform/headless_platform.h"

namespace replay {

class ScriptedPlatform : public TAV::platform::HeadlessPlatform {
public:
    // Without a display platform the run is fully headless.
    explicit ScriptedPlatform(std::unique_ptr<TAV::platform::Platform> display = nullptr);

    bool createWindow(const std::string& titleUtf8, const TAV::platform::WindowMode& mode) override;
    void applyWindowMode(const TAV::platform::WindowMode& mode) override;
    void setWindowTitle(const std::string& titleUtf8) override;
    TAV::TS_POINT desktopSize() const override;

    // The real window's own events are dropped: only the script gives input.
    bool pollEvent(TAV::platform::Event& event) override;

    bool createGLContext() override;
    TAV::TS_POINT drawableSize() const override;
    void swapBuffers() override;

private:
    std::unique_ptr<TAV::platform::Platform> display_;
};

}  // namespace replay
