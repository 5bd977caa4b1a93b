// The OpenGL 3.3 core API as the render device uses it. Mesa's libGL exports
// every core entry point, so the prototypes are declared directly instead of
// being loaded through the platform.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
