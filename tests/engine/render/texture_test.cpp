// Textures on the recording device: decoding, the default texture standing
// in for bad pictures, upload byte layout, release rules, and textures made
// by another thread while the render thread draws.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/render/image_codec.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/render/recording_fixture.h"

namespace TAV::testing {
namespace {

uint32_t halfTransparentRed(int, int) {
    return 0x80FF0000u;
}
uint32_t opaqueBlue(int, int) {
    return 0xFF0000FFu;
}

using Textures = RecordingDeviceTest;

TEST_F(Textures, PngYieldsItsOwnSize) {
    const std::vector<uint8_t> png = encodePng(100, 60, &opaqueBlue);
    TC_TEXTURE* texture = device_->loadTextureFromMemory(png, "blue.png");
    ASSERT_NE(texture, device_->defaultTexture());
    EXPECT_EQ(device_->textureSize(texture), (TS_POINT{100, 60}));
    EXPECT_TRUE(device_->isRegistered(texture));
}

TEST_F(Textures, DecodedPixelsKeepStraightAlpha) {
    const std::vector<uint8_t> png = encodePng(2, 2, &halfTransparentRed);
    device_->loadTextureFromMemory(png, "red.png");
    const std::vector<uint8_t>& uploaded = device_->lastUpload().rgba;
    ASSERT_EQ(uploaded.size(), 16u);
    EXPECT_EQ(uploaded[0], 0xFF) << "colour not multiplied by alpha";
    EXPECT_EQ(uploaded[1], 0x00);
    EXPECT_EQ(uploaded[3], 0x80);
}

struct BadPicture {
    const char* name;
    std::vector<uint8_t> bytes;
};

class UndecodablePicture : public Textures, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(UndecodablePicture, GivesTheDefaultTextureWhichCannotBeReleased) {
    lastError.clear();
    const int countBefore = device_->textureCount();
    TC_TEXTURE* texture = device_->loadTextureFromMemory(GetParam().bytes, GetParam().name);
    EXPECT_EQ(texture, device_->defaultTexture());
    EXPECT_NE(lastError.find(GetParam().name), std::string::npos) << lastError;
    EXPECT_EQ(device_->releaseTexture(texture), -1);
    EXPECT_TRUE(device_->isRegistered(device_->defaultTexture()));
    EXPECT_EQ(device_->textureCount(), countBefore);
}

std::vector<uint8_t> truncatedPng() {
    std::vector<uint8_t> png = encodePng(32, 32, &opaqueBlue);
    png.resize(png.size() / 2);
    return png;
}

std::vector<uint8_t> pngWithZeroWidth() {
    std::vector<uint8_t> png = encodePng(4, 4, &opaqueBlue);
    // The IHDR width is the big-endian word after the 8-byte signature and
    // the chunk's length and type.
    png[16] = png[17] = png[18] = png[19] = 0;
    return png;
}

// An uncompressed grey TGA header declaring `side` x `side` pixels, and a
// few bytes of its data.
std::vector<uint8_t> tgaHeader(int side) {
    const auto low = static_cast<uint8_t>(side & 0xFF);
    const auto high = static_cast<uint8_t>(side >> 8);
    return {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, low, high, low, high, 8, 0, 1, 2, 3, 4};
}

std::vector<uint8_t> pngDeclaring(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = encodePng(4, 4, &opaqueBlue);
    for (int byte = 0; byte < 4; ++byte) {
        png[static_cast<size_t>(16 + byte)] = static_cast<uint8_t>(width >> (24 - 8 * byte));
        png[static_cast<size_t>(20 + byte)] = static_cast<uint8_t>(height >> (24 - 8 * byte));
    }
    return png;
}

// Found by fuzzing: a 193-byte TGA made the decoder allocate over a gigabyte.
TEST(ImageCodec, RefusesADeclaredSizeBeyondAnyPictureBeforeDecoding) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* declared;
    };
    const Case cases[] = {{"tga", tgaHeader(16000), "16000x16000"},
                          {"wide png", pngDeclaring(8193, 1), "8193x1"},
                          {"large png", pngDeclaring(4097, 4096), "4097x4096"}};
    for (const Case& c : cases) {
        DecodedImage image;
        std::string error;
        EXPECT_EQ(decodeImage(c.bytes, image, error), kCannotDecode) << c.name;
        EXPECT_NE(error.find(std::string("declares ") + c.declared), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(image.rgba.empty()) << c.name;
    }
    DecodedImage image;
    std::string error;
    EXPECT_EQ(decodeImage(encodePng(100, 60, &opaqueBlue), image, error), 1) << error;
}

// Found by fuzzing: a chunk length of nearly 2 GB in a 329-byte PNG made the
// decoder reserve that much before it found the data short.
TEST(ImageCodec, RefusesAPngChunkLongerThanTheFile) {
    std::vector<uint8_t> png = encodePng(4, 4, &opaqueBlue);
    constexpr size_t kFirstChunkAfterHeader = 33;  // signature 8, IHDR 12 + 13
    const std::vector<uint8_t> hugeChunk{0x7F, 0xFF, 0xFF, 0xF0, 'I', 'D', 'A', 'T', 1, 2, 3, 4};
    png.insert(png.begin() + kFirstChunkAfterHeader, hugeChunk.begin(), hugeChunk.end());
    DecodedImage image;
    std::string error;
    EXPECT_EQ(decodeImage(png, image, error), kCannotDecode);
    EXPECT_NE(error.find("more bytes than the file holds"), std::string::npos) << error;
    EXPECT_EQ(decodeImage(encodePng(4, 4, &opaqueBlue), image, error), 1) << error;
}

INSTANTIATE_TEST_SUITE_P(Pictures, UndecodablePicture,
                         ::testing::Values(BadPicture{"empty", {}}, BadPicture{"text", {'h', 'e', 'l', 'l', 'o'}},
                                           BadPicture{"truncated", truncatedPng()},
                                           BadPicture{"zeroWidth", pngWithZeroWidth()}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Textures, UploadCopiesWidthTimesHeightTimesFourBytesAsRgba) {
    TC_TEXTURE* texture = device_->createTexture(16, 16);
    std::vector<TS_COLOR> pixels(16 * 16, TS_COLOR{0x80112233u});
    pixels.push_back(TS_COLOR{0xFFFFFFFFu});
    ASSERT_EQ(device_->uploadTexture(texture, pixels), 1);
    EXPECT_EQ(device_->lastUpload().texture, texture);
    ASSERT_EQ(device_->lastUpload().rgba.size(), 1024u);
    EXPECT_EQ(device_->lastUpload().rgba[0], 0x11);
    EXPECT_EQ(device_->lastUpload().rgba[1], 0x22);
    EXPECT_EQ(device_->lastUpload().rgba[2], 0x33);
    EXPECT_EQ(device_->lastUpload().rgba[3], 0x80);
}

TEST_F(Textures, UploadRefusesTooFewPixelsAndUnknownTextures) {
    TC_TEXTURE* texture = device_->createTexture(16, 16);
    const std::vector<TS_COLOR> tooFew(255);
    EXPECT_EQ(device_->uploadTexture(texture, tooFew), -1);
    EXPECT_EQ(device_->uploadTexture(nullptr, tooFew), -1);
    ASSERT_EQ(device_->releaseTexture(texture), 1);
    const std::vector<TS_COLOR> enough(256);
    EXPECT_EQ(device_->uploadTexture(texture, enough), -1);
}

TEST_F(Textures, ReleaseRules) {
    TC_TEXTURE* texture = device_->createTexture(8, 4);
    const int count = device_->textureCount();
    EXPECT_EQ(device_->releaseTexture(nullptr), -1);
    EXPECT_EQ(device_->releaseTexture(device_->defaultTexture()), -1);
    EXPECT_EQ(device_->releaseTexture(texture), 1);
    EXPECT_EQ(device_->releaseTexture(texture), -1) << "a second release must not free it again";
    EXPECT_EQ(device_->textureCount(), count - 1);
}

struct BlankSize {
    int width;
    int height;
};

class BlankTextureSize : public Textures, public ::testing::WithParamInterface<BlankSize> {};

TEST_P(BlankTextureSize, EmptyOrOversizedIsRefused) {
    EXPECT_EQ(device_->createTexture(GetParam().width, GetParam().height), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlankTextureSize,
                         ::testing::Values(BlankSize{0, 16}, BlankSize{16, 0}, BlankSize{-4, 4},
                                           BlankSize{1 << 20, 1}));

TEST_F(Textures, DefaultTextureIs16By16) {
    EXPECT_EQ(device_->textureSize(device_->defaultTexture()), (TS_POINT{16, 16}));
    EXPECT_EQ(device_->textureSize(nullptr), (TS_POINT{0, 0}));
}

TEST_F(Textures, TextureFromAnotherThreadIsUploadedOnTheRenderThread) {
    const std::vector<uint8_t> png = encodePng(100, 60, &opaqueBlue);
    TC_TEXTURE* texture = nullptr;
    std::thread worker([&] { texture = device_->loadTextureFromMemory(png, "worker.png"); });
    worker.join();
    ASSERT_NE(texture, device_->defaultTexture());
    EXPECT_EQ(device_->textureSize(texture), (TS_POINT{100, 60}));
    EXPECT_EQ(texture->deviceHandle(), 0u) << "no device work off the render thread";
    device_->endFrame();
    ASSERT_EQ(device_->beginFrame(), 1);
    EXPECT_NE(texture->deviceHandle(), 0u);
    EXPECT_EQ(device_->lastUpload().rgba.size(), 100u * 60u * 4u);
}

TEST_F(Textures, TextureFromAnotherThreadIsUploadedWhenFirstDrawn) {
    TC_TEXTURE* texture = nullptr;
    std::thread worker([&] { texture = device_->createTexture(4, 4); });
    worker.join();
    drawQuad(texture, kSpriteState);
    EXPECT_NE(texture->deviceHandle(), 0u);
}

TEST_F(Textures, ReleaseFromAnotherThreadWaitsForTheRenderThread) {
    TC_TEXTURE* texture = device_->createTexture(4, 4);
    const int count = device_->textureCount();
    int released = 0;
    std::thread worker([&] { released = device_->releaseTexture(texture); });
    worker.join();
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(device_->isRegistered(texture));
    EXPECT_EQ(device_->textureCount(), count - 1);
}

TEST(TexturesBeforeInit, UndecodablePictureWithoutDefaultTextureSaysSo) {
    auto headless = std::make_unique<platform::HeadlessPlatform>();
    platform::HeadlessPlatform* platform = headless.get();
    platform::install(std::move(headless));
    TC_RENDER_RECORDING device;
    const std::vector<uint8_t> junk{1, 2, 3};
    EXPECT_EQ(device.loadTextureFromMemory(junk, "junk"), nullptr);
    ASSERT_EQ(platform->messageBoxes().size(), 1u);
    EXPECT_EQ(platform->messageBoxes()[0].caption, "error");
    EXPECT_EQ(platform->messageBoxes()[0].text, "defaultTexture not exist!!!");
}

}  // namespace
}  // namespace TAV::testing
