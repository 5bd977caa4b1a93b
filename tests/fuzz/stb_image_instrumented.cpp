// The picture decoder compiled into the image fuzzer itself: the engine's
// loader calls stb_image, and the system's copy of it is not instrumented, so
// libFuzzer would see no coverage inside the decoder to steer by. These
// definitions take the place of the shared library's for this target only.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
