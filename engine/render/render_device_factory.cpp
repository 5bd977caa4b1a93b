// Chooses the render device for this run: OpenGL when the platform can give
// the window a GL context, else the recording device (headless runs).
#include "engine/platform/platform.h"
#include "engine/render/tc_render.h"
#include "engine/render/tc_render_gl.h"
#include "engine/render/tc_render_recording.h"

namespace TAV {

TC_RENDER* createRenderDevice() {
    TC_RENDER* device = nullptr;
    if (platform::current().createGLContext()) {
        device = new TC_RENDER_GL;
    } else {
        device = new TC_RENDER_RECORDING;
    }
    tcRENDER = device;
    return device;
}

}  // namespace TAV
