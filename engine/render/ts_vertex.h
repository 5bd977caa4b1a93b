// The vertex formats the renderer batches: TS_VERTEX for triangles and lines
// (36 bytes) and TS_POINT_VERTEX for the point ring (20 bytes), plus
// TS_RENDER_POINT, the list record point drawing walks (particles derive from
// it and add their simulation fields).
#pragma once

#include <cstddef>

#include "engine/runtime/ts_color.h"
#include "engine/runtime/ts_vector.h"

namespace TAV {

struct TS_VERTEX {
    TS_VECTOR3 position;
    TS_VECTOR3 normal;
    TS_COLOR color;  // 0xAARRGGBB, bytes B, G, R, A in memory
    float u = 0.0f;
    float v = 0.0f;
};
static_assert(sizeof(TS_VERTEX) == 36, "the triangle batch vertex is 36 bytes");
static_assert(offsetof(TS_VERTEX, color) == 24 && offsetof(TS_VERTEX, u) == 28);

struct TS_POINT_VERTEX {
    TS_VECTOR3 position;
    float size = 1.0f;  // pixels
    TS_COLOR color;
};
static_assert(sizeof(TS_POINT_VERTEX) == 20, "the point ring vertex is 20 bytes");
static_assert(offsetof(TS_POINT_VERTEX, size) == 12 && offsetof(TS_POINT_VERTEX, color) == 16);

// One point of a singly walked list: position, size in pixels, colour.
struct TS_RENDER_POINT {
    TS_VECTOR3 position;
    float size = 1.0f;
    TS_COLOR color;
    TS_RENDER_POINT* next = nullptr;
};

}  // namespace TAV
