// TC_RENDER: the engine's render device. Placeholder with the operations
// start-up and the frame loop use; the batching device replaces it.
#pragma once

#include "engine/runtime/ts_color.h"

namespace TAV {

class TC_WINDOW;

class TC_RENDER {
public:
    virtual ~TC_RENDER() = default;

    virtual int init(TC_WINDOW* window, float nearPlane, float farPlane) = 0;
    virtual void setMode(int width, int height, bool fullscreen, bool desktopResolution) = 0;
    virtual int beginFrame() = 0;
    virtual int endFrame() = 0;

    void setClearColor(TS_COLOR color) { clearColor_ = color; }
    TS_COLOR clearColor() const { return clearColor_; }

private:
    TS_COLOR clearColor_{0xFF444444u};
};

// The GL device when the platform offers a GL context, else the recording
// device that batches without drawing.
TC_RENDER* createRenderDevice();

extern TC_RENDER* tcRENDER;

}  // namespace TAV
