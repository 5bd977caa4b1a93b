// The OpenGL device drawing for real (Mesa's llvmpipe through SDL's offscreen
// driver): known quads and points read back at known pixels, so a wrong
// matrix, blend, swizzle or point size fails.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/runtime/platform.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/tc_render.h"
#include "engine/render/tc_render_gl.h"
#include "engine/runtime/ts_transform.h"
#include "tests/engine/render/render_test_support.h"

namespace TAV::testing {
namespace {

// Opens one SDL window and one OpenGL render device for the whole suite. Each test then begins a
// frame with a known clear colour, draws quads, textured quads or point sprites, and reads the
// back buffer once into pixels_, comparing chosen pixels with expected RGB within
// kChannelTolerance. SetUp stops each test with a reason unless the suite-level window, device,
// OpenGL subclass, default texture and back-buffer size all came up. TearDown ends any frame that
// a failed assertion left open, because the device is shared between tests.
constexpr int kWidth = 128;
constexpr int kHeight = 96;
// Each channel may differ by up to 2 of 255. That absorbs rounding, such as 0x80 alpha being
// 128/255 rather than exactly half, but it is far too small to hide a swapped channel or a wrong
// blend factor.
constexpr int kChannelTolerance = 2;

constexpr TS_RENDER_STATE kTriangles = RenderState::primitiveBits(RenderState::Primitive::TriangleList);
// The tests combine these states with the RenderState bits. kAdditive keeps the alpha-blend bit
// and adds the additive bit on top.
constexpr TS_RENDER_STATE kOpaque = RenderState::kOpaque | kTriangles;
constexpr TS_RENDER_STATE kAlpha = RenderState::kAlphaBlend | kTriangles;
constexpr TS_RENDER_STATE kAdditive = RenderState::kAlphaBlend | RenderState::kAdditive | kTriangles;

struct Rgba {
    int r, g, b, a;
};

class GLDevice : public ::testing::Test {
protected:
    // Runs once per suite, and nothing here is asserted. If the window cannot be made, device_
    // stays null. setMode runs only when init reports 1. In both cases each test's SetUp then
    // fails with a message instead of crashing.
    static void SetUpTestSuite() {
        platform::install(platform::createSdlPlatform());
        platform::WindowMode mode;
        mode.width = kWidth;
        mode.height = kHeight;
        if (!platform::current().createWindow("render gl tests", mode)) {
            return;
        }
        device_ = createRenderDevice();
        if (device_->init(nullptr, 0.1f, kFarPlaneDerived) == 1) {
            device_->setMode(kWidth, kHeight, false, false);
        }
    }

    static void TearDownTestSuite() {
        // The device is deleted while the SDL platform is still installed. Installing nullptr
        // afterwards drops the platform and its window.
        delete device_;
        device_ = nullptr;
        platform::install(nullptr);
    }

    void SetUp() override {
        ASSERT_NE(device_, nullptr) << "no window";
        // Makes sure createRenderDevice produced the OpenGL implementation. The pixel checks below
        // only mean something for a device that really draws.
        ASSERT_NE(dynamic_cast<TC_RENDER_GL*>(device_), nullptr) << "no OpenGL context";
        ASSERT_NE(device_->defaultTexture(), nullptr) << "the device did not open";
        ASSERT_EQ(device_->backBufferSize(), (TS_POINT{kWidth, kHeight}));
        // device_ is shared, so the translation set by ObjectMatrixMovesTheQuad would otherwise
        // carry into later tests. Each test therefore starts from a default-constructed matrix.
        device_->setObjectMatrix(TS_MATRIX4{});
    }

    void TearDown() override {
        // Some tests end their own frame, for example before releasing a texture. The inFrame
        // check keeps the frame from being ended a second time.
        if (device_ != nullptr && device_->inFrame()) {
            device_->endFrame();
        }
    }

    void beginFrame(uint32_t clearColor) {
        device_->setClearColor(TS_COLOR{clearColor});
        // An ASSERT inside a helper only returns from the helper, not from the test. A failed
        // beginFrame therefore still lets the calling test run on and report its pixel mismatches.
        ASSERT_EQ(device_->beginFrame(), 1);
    }

    void drawQuad(float x, float y, float width, float height, uint32_t color, TS_RENDER_STATE state,
                  TC_TEXTURE* texture = nullptr) {
        // The quad covers [x, x + width) x [y, y + height). The six shared indices split its four
        // vertices into two triangles.
        const Quad quad = makeQuad(x, y, width, height, TS_COLOR{color});
        ASSERT_EQ(device_->draw(quad.vertices.data(), 4, Quad::kIndices.data(), 6, texture, state), 1);
    }

    Rgba pixel(int x, int y) {
        // The back buffer is read only on the first pixel() call of a test. Later calls reuse that
        // snapshot, so anything drawn after the first read is not seen. Each test gets a fresh
        // fixture object, and with it an empty pixels_.
        if (pixels_.empty()) {
            TS_POINT size;
            EXPECT_EQ(device_->readBackBuffer(pixels_, size), 1);
            EXPECT_EQ(size, (TS_POINT{kWidth, kHeight}));
        }
        // The buffer holds rows of kWidth RGBA bytes, and the tests treat row 0 as the top. For
        // example, pixel (10, 20) starts at byte (20 * 128 + 10) * 4 = 10280.
        const size_t at = (static_cast<size_t>(y) * kWidth + x) * 4;
        return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
    }

    // Only r, g and b are compared. The alpha in each expected colour is never checked.
    static void expectColor(Rgba actual, Rgba expected, const char* where) {
        EXPECT_NEAR(actual.r, expected.r, kChannelTolerance) << where;
        EXPECT_NEAR(actual.g, expected.g, kChannelTolerance) << where;
        EXPECT_NEAR(actual.b, expected.b, kChannelTolerance) << where;
    }

    // One device is shared by every test of a suite. GLBlending inherits the suite setup and
    // teardown, so it opens and closes its own device in the same way.
    static inline TC_RENDER* device_ = nullptr;
    std::vector<uint8_t> pixels_;
};

TEST_F(GLDevice, ClearColourFillsTheTarget) {
    beginFrame(0xFF336699u);
    expectColor(pixel(0, 0), {0x33, 0x66, 0x99, 255}, "top left");
    expectColor(pixel(kWidth - 1, kHeight - 1), {0x33, 0x66, 0x99, 255}, "bottom right");
}

TEST_F(GLDevice, ScreenPlaneMapsOneToOneFromTheTopLeft) {
    beginFrame(0xFF000000u);
    // The quad spans x 10..30 and y 20..40. The covered pixels are therefore 10..29 and 20..39,
    // and the four probes just outside show there is no half-pixel shift or extra row or column.
    drawQuad(10, 20, 20, 20, 0xFFFF0000u, kOpaque);
    expectColor(pixel(10, 20), {255, 0, 0, 255}, "first pixel inside");
    expectColor(pixel(29, 39), {255, 0, 0, 255}, "last pixel inside");
    expectColor(pixel(9, 20), {0, 0, 0, 255}, "left of it");
    expectColor(pixel(30, 20), {0, 0, 0, 255}, "right of it");
    expectColor(pixel(10, 19), {0, 0, 0, 255}, "above it");
    expectColor(pixel(10, 40), {0, 0, 0, 255}, "below it");
}

TEST_F(GLDevice, ObjectMatrixMovesTheQuad) {
    beginFrame(0xFF000000u);
    TS_TRANSFORM transform;
    transform.position = {100, 50, 0};
    // The object matrix moves the 4x4 quad from the origin to x 100..104 and y 50..54. Pixel (101,
    // 51) is inside it, and the original corner stays clear.
    device_->setObjectMatrix(transform);
    drawQuad(0, 0, 4, 4, 0xFF00FF00u, kOpaque);
    expectColor(pixel(101, 51), {0, 255, 0, 255}, "moved quad");
    expectColor(pixel(1, 1), {0, 0, 0, 255}, "original place");
}

struct BlendCase {
    const char* name;
    TS_RENDER_STATE state;
    uint32_t clear;
    uint32_t color;
    Rgba expected;
};

class GLBlending : public GLDevice, public ::testing::WithParamInterface<BlendCase> {};

// Pixel (48, 48) is the centre of the 16x16 quad at (40, 40), away from edges where coverage could
// blend.
TEST_P(GLBlending, CombinesWithTheTarget) {
    beginFrame(GetParam().clear);
    drawQuad(40, 40, 16, 16, GetParam().color, GetParam().state);
    expectColor(pixel(48, 48), GetParam().expected, GetParam().name);
}

// Alpha: red with alpha 128/255 over blue gives r = 255 * 0.502 = 128 and b = 255 * 0.498 = 127.
// Additive: 0x40 = 64 plus 128 of red gives r = 192, while g and b stay at 64. OpaqueIgnoresAlpha
// expects pure red, so the opaque state wins even with the alpha-blend bit set.
INSTANTIATE_TEST_SUITE_P(
    Modes, GLBlending,
    ::testing::Values(
        BlendCase{"Alpha", kAlpha, 0xFF0000FFu, 0x80FF0000u, {128, 0, 127, 255}},
        BlendCase{"Additive", kAdditive, 0xFF404040u, 0x80FF0000u, {192, 64, 64, 255}},
        BlendCase{
            "OpaqueIgnoresAlpha", kOpaque | RenderState::kAlphaBlend, 0xFF0000FFu, 0x80FF0000u, {255, 0, 0, 255}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

uint32_t fourColours(int x, int y) {
    // The table is indexed [y][x]: red and green on the top row, blue and white on the bottom.
    // Every corner has a different colour, so a flipped axis or swapped channel shows up at one of
    // the four probes.
    constexpr uint32_t kColours[2][2] = {{0xFFFF0000u, 0xFF00FF00u}, {0xFF0000FFu, 0xFFFFFFFFu}};
    return kColours[y][x];
}

TEST_F(GLDevice, TextureTimesVertexColourKeepsTexelOrder) {
    const std::vector<uint8_t> png = encodePng(2, 2, &fourColours);
    TC_TEXTURE* texture = device_->loadTextureFromMemory(png, "four.png");
    // Getting the default texture back would mean the PNG was not used.
    ASSERT_NE(texture, device_->defaultTexture());
    beginFrame(0xFF000000u);
    const TS_RENDER_STATE textured = kOpaque | RenderState::kTextured | RenderState::filterBits(1);
    // A 20-pixel quad over a 2x2 texture gives each texel a 10x10 block. The probes at 5 and 15
    // sit in the middle of those blocks.
    drawQuad(0, 0, 20, 20, 0xFFFFFFFFu, textured, texture);
    // The second quad's vertex colour 0x80 grey scales the white texel to about 255 * 128 / 255 =
    // 128 in each channel. This shows the texture is multiplied by the vertex colour.
    drawQuad(40, 0, 20, 20, 0xFF808080u, textured, texture);
    expectColor(pixel(5, 5), {255, 0, 0, 255}, "top left texel");
    expectColor(pixel(15, 5), {0, 255, 0, 255}, "top right texel");
    expectColor(pixel(5, 15), {0, 0, 255, 255}, "bottom left texel");
    expectColor(pixel(15, 15), {255, 255, 255, 255}, "bottom right texel");
    expectColor(pixel(55, 15), {128, 128, 128, 255}, "tinted by the vertex colour");
    // The frame is ended before the texture is released. TearDown then finds inFrame false and
    // does nothing.
    device_->endFrame();
    EXPECT_EQ(device_->releaseTexture(texture), 1);
}

TEST_F(GLDevice, PointSpriteTakesItsSizeFromThePoint) {
    beginFrame(0xFF000000u);
    std::vector<TS_RENDER_POINT> points = makePointList(1, 8.0f, TS_COLOR{0xFFFFFFFFu});
    points[0].position = {64, 48, 0};
    const TS_RENDER_STATE sprites =
        RenderState::kOpaque | RenderState::primitiveBits(RenderState::Primitive::PointSprites);
    ASSERT_EQ(device_->drawPoints(points.data(), nullptr, sprites), 1);
    // An 8-pixel sprite centred on x = 64 lights exactly 8 pixels of row 48, namely 60..67. The
    // probes check its left edge at 60 and the dark pixel at 59.
    int lit = 0;
    for (int x = 0; x < kWidth; ++x) {
        lit += pixel(x, 48).r > 128 ? 1 : 0;
    }
    EXPECT_EQ(lit, 8);
    expectColor(pixel(60, 48), {255, 255, 255, 255}, "sprite's left edge");
    expectColor(pixel(59, 48), {0, 0, 0, 255}, "left of the sprite");
}

TEST_F(GLDevice, ScreenshotIsAPngOfTheBackBuffer) {
    beginFrame(0xFF000000u);
    drawQuad(0, 0, 8, 8, 0xFF00FF00u, kOpaque);
    const char* path = "render_gl_screenshot.png";
    ASSERT_EQ(device_->saveScreenshot(path), 1);
    int width = 0;
    int height = 0;
    int channels = 0;
    // stb_image's free function is the deleter. Asking for 4 channels gives RGBA whatever the file
    // stores.
    std::unique_ptr<stbi_uc, void (*)(void*)> image(stbi_load(path, &width, &height, &channels, 4), &stbi_image_free);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    EXPECT_EQ(image.get()[1], 255) << "green at the top left: rows are turned the right way up";
    // Byte 1 is the green of the top-left pixel, under the 8x8 green quad. The first pixel of the
    // last row must have no green, which rules out an image stored bottom-up, the order OpenGL
    // reads rows in.
    EXPECT_EQ(image.get()[(kHeight - 1) * kWidth * 4 + 1], 0);
}

}  // namespace
}  // namespace TAV::testing
