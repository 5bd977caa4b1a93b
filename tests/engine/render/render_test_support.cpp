// Quads, point lists and in-memory PNG fixtures for the renderer tests.
#include "tests/engine/render/render_test_support.h"

#include <stb/stb_image_write.h>

namespace TAV::testing {

// Builds test geometry and images in memory. makeQuad lays four vertices top-left, top-right,
// bottom-right, bottom-left, with texture corners 0..1 to match Quad::kIndices. makePointList
// fills a vector of points at x = i, each chained to the next through next. encodePng packs a
// pixel callback into RGBA rows and has stb_image_write stream the PNG through appendBytes into a
// byte vector.
Quad makeQuad(float x, float y, float width, float height, TS_COLOR color, float z) {
    Quad quad;
    const float right = x + width;
    const float bottom = y + height;
    quad.vertices[0] = {{x, y, z}, {}, color, 0.0f, 0.0f};
    quad.vertices[1] = {{right, y, z}, {}, color, 1.0f, 0.0f};
    quad.vertices[2] = {{right, bottom, z}, {}, color, 1.0f, 1.0f};
    quad.vertices[3] = {{x, bottom, z}, {}, color, 0.0f, 1.0f};
    return quad;
}

std::vector<TS_RENDER_POINT> makePointList(int count, float size, TS_COLOR color) {
    std::vector<TS_RENDER_POINT> points(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        points[i].position = {static_cast<float>(i), 0.0f, 0.0f};
        points[i].size = size;
        points[i].color = color;
        // The next pointers point into this vector's own storage. Returning it by value moves that
        // storage and keeps them valid. A copy, or a resize, would leave them pointing at the
        // original buffer.
        points[i].next = i + 1 < count ? &points[i + 1] : nullptr;
    }
    return points;
}

namespace {

// stb_image_write calls this for each chunk of encoded PNG. The context is the output vector
// passed with it, and each chunk is appended in order.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> encodePng(int width, int height, uint32_t (*pixel)(int x, int y)) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const TS_COLOR color{pixel(x, y)};
            // TS_COLOR splits the 0xAARRGGBB value into bytes, stored here in R, G, B, A order as
            // stb expects for 4 channels.
            rgba.insert(rgba.end(), {color.r(), color.g(), color.b(), color.a()});
        }
    }
    std::vector<uint8_t> png;
    // The row stride is width * 4 bytes because each pixel holds 4 channel bytes and there is no
    // padding.
    stbi_write_png_to_func(&appendBytes, &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

}  // namespace TAV::testing
