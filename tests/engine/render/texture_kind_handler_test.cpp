// The repository's texture handler: records' bytes become textures of the
// current device, undecodable ones its default texture, and nothing dangles
// once the device is gone.
#include <gtest/gtest.h>

#include "engine/render/texture_kind_handler.h"
#include "tests/engine/render/recording_fixture.h"

namespace TAV::testing {
namespace {

uint32_t opaqueWhite(int, int) {
    return 0xFFFFFFFFu;
}

ResourceRecord recordOf(std::vector<uint8_t> bytes) {
    ResourceRecord record;
    record.name = "picture.png";
    record.size = static_cast<int>(bytes.size());
    record.data = std::move(bytes);
    // Folder reads end the data with a zero that size does not count.
    record.data.push_back(0);
    return record;
}

using TextureKindHandlerTest = RecordingDeviceTest;

TEST_F(TextureKindHandlerTest, MakesAndFreesTexturesOfTheDevice) {
    ResourceRecord record = recordOf(encodePng(100, 60, &opaqueWhite));
    auto* texture = static_cast<TC_TEXTURE*>(textureKindHandler()->create(record, false));
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(textureKindHandler()->isDefault(texture));
    EXPECT_EQ(device_->textureSize(texture), (TS_POINT{100, 60}));
    textureKindHandler()->destroy(texture);
    EXPECT_FALSE(device_->isRegistered(texture));
}

TEST_F(TextureKindHandlerTest, UndecodableBytesGiveTheDefaultTexture) {
    ResourceRecord record = recordOf({'n', 'o', 'p', 'e'});
    void* object = textureKindHandler()->create(record, false);
    EXPECT_TRUE(textureKindHandler()->isDefault(object));
    EXPECT_EQ(object, device_->defaultTexture());
}

TEST_F(TextureKindHandlerTest, WithoutADeviceThereIsNothingToMakeOrFree) {
    ResourceRecord record = recordOf(encodePng(4, 4, &opaqueWhite));
    auto* texture = static_cast<TC_TEXTURE*>(textureKindHandler()->create(record, false));
    device_.reset();
    EXPECT_EQ(textureKindHandler()->defaultObject(), nullptr);
    textureKindHandler()->destroy(texture);
    EXPECT_EQ(textureKindHandler()->create(record, false), nullptr);
}

}  // namespace
}  // namespace TAV::testing
