// Chooses the render device for this run: OpenGL when the platform can give
// the window a GL context, else the recording device (headless runs).
#include "engine/runtime/platform.h"
#include "engine/render/tc_render.h"
#include "engine/render/tc_render_gl.h"
#include "engine/render/tc_render_recording.h"

namespace TAV {

TC_RENDER* createRenderDevice() {
    // Each device registers itself as tcRENDER when constructed.
    if (platform::current().createGLContext()) {
        return new TC_RENDER_GL;
    }
    return new TC_RENDER_RECORDING;
}

}  // namespace TAV
