// Shared pieces of the renderer tests: quads, point lists and PNG fixtures
// made in memory.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/ts_vertex.h"
#include "engine/runtime/ts_color.h"

namespace TAV::testing {

struct Quad {
    std::array<TS_VERTEX, 4> vertices;
    static constexpr std::array<uint16_t, 6> kIndices{0, 1, 2, 0, 2, 3};
};

// A quad covering [x, x + width) x [y, y + height) at depth z, texture
// coordinates 0..1.
Quad makeQuad(float x, float y, float width, float height, TS_COLOR color, float z = 0.0f);

// `count` points linked in order.
std::vector<TS_RENDER_POINT> makePointList(int count, float size = 4.0f, TS_COLOR color = {});

// A PNG of the given size whose pixel (x, y) is `pixel(x, y)` (0xAARRGGBB).
std::vector<uint8_t> encodePng(int width, int height, uint32_t (*pixel)(int x, int y));

}  // namespace TAV::testing
