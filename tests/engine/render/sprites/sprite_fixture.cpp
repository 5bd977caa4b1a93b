// The temporary resources, recording device and input of the sprite tests.
#include "tests/engine/render/sprites/sprite_fixture.h"

#include <stb/stb_image_write.h>

#include <fstream>

#include "engine/platform/headless_platform.h"
#include "engine/runtime/platform.h"
#include "engine/render/texture_kind_handler.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_file_system.h"

namespace TAV::testing {

namespace fs = std::filesystem;

namespace {

// Near plane passed to the recording device's init.
constexpr float kNearPlane = 0.1f;

}  // namespace

// Installs the headless platform first, then roots the file system at a fresh temporary folder and
// points the global repository at this fixture's, keeping the previous one to restore. lastError
// is cleared so that each test sees only its own errors.
void SpriteWorld::SetUp() {
    platform::install(std::make_unique<platform::HeadlessPlatform>());
    folder_ = std::make_unique<testing::TemporaryFolder>("pc_sprites_");
    ASSERT_FALSE(folder_->path().empty());
    TC_FILE_SYSTEM::createAt(folder_->path().string());
    previousRepository_ = tcREPOSITORY;
    tcREPOSITORY = &repository;
    device = new TC_RENDER_RECORDING;
    ASSERT_EQ(device->init(nullptr, kNearPlane, kFarPlaneDerived), 1);
    repository.setKindHandler(ResourceKind::Texture, textureKindHandler());
    input = new TC_INPUT;
    lastError.clear();
}

// Undoes SetUp in reverse; the repository is cleared before its texture handler is removed and the
// device deleted, and the global repository is restored before the file system and folder go.
void SpriteWorld::TearDown() {
    delete input;
    repository.clear();
    repository.setKindHandler(ResourceKind::Texture, nullptr);
    delete device;
    tcREPOSITORY = previousRepository_;
    TC_FILE_SYSTEM::destroy();
    folder_.reset();
    platform::install(nullptr);
}

void SpriteWorld::writeFile(const std::string& relativePath, const std::string& text) const {
    const fs::path file = folder_->path() / "Resources" / relativePath;
    fs::create_directories(file.parent_path());
    // Binary mode writes the text byte for byte, with no newline translation.
    std::ofstream(file, std::ios::binary) << text;
}

void SpriteWorld::writePng(const std::string& relativePath, int width, int height, uint32_t color) const {
    const TS_COLOR packed{color};
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) {
        // Each pixel is written as r, g, b, a taken from the 0xAARRGGBB value, four bytes per
        // pixel, which is why the row stride is width * 4.
        rgba.insert(rgba.end(), {packed.r(), packed.g(), packed.b(), packed.a()});
    }
    const fs::path file = folder_->path() / "Resources" / relativePath;
    fs::create_directories(file.parent_path());
    // stbi_write_png returns 0 on failure, which fails the test here.
    ASSERT_NE(stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4), 0);
}

void SpriteWorld::loadRepository(const std::string& path) {
    ASSERT_NE(repository.loadRepository(path.c_str()), -1) << "cannot load \"" << path << "\"";
}

const std::vector<TC_RENDER_RECORDING::RecordedBatch>& SpriteWorld::record(const std::function<void()>& draw) {
    // The frame must begin (returning 1) before draw runs, and it ends before the device's batches
    // are handed back.
    EXPECT_EQ(device->beginFrame(), 1);
    draw();
    device->endFrame();
    return device->batches();
}

int SpriteWorld::references(const std::string& name) {
    const ResourceRecord* found = repository.findRecord(name);
    return found != nullptr ? found->references : -1;
}

}  // namespace TAV::testing
