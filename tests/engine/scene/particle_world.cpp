// The particle tests' world.
#include "tests/engine/scene/particle_world.h"

#include <stb/stb_image_write.h>

#include <vector>

#include "engine/platform/headless_platform.h"
#include "engine/runtime/platform.h"
#include "engine/render/texture_kind_handler.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_file_system.h"
#include "tests/engine/scene/scene_test_support.h"

namespace TAV::testing {

namespace fs = std::filesystem;

namespace {

// Near plane passed to the recording device's init.
constexpr float kNearPlane = 0.1f;

void writeWhitePng(const fs::path& file, int size) {
    // size * size * 4 bytes of 0xFF make an opaque white RGBA image of the star texture's size.
    const std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4), 0xFF);
    ASSERT_NE(stbi_write_png(file.c_str(), size, size, 4, rgba.data(), size * 4), 0);
}

}  // namespace

void ParticleWorld::SetUp() {
    // Every particle test runs at a fixed 1/60 s frame.
    frameDelta = kSixtiethSecond;
    platform::install(std::make_unique<platform::HeadlessPlatform>());
    folder_ = std::make_unique<TAV::testing::TemporaryFolder>("pc_particles_");
    ASSERT_FALSE(folder_->path().empty());
    const fs::path start = folder_->path();
    // The star texture is written under Resources in a temporary folder, and the file system is
    // rooted there so the repository can find it.
    fs::create_directories(start / "Resources");
    writeWhitePng(start / "Resources" / kStarTexture, kStarSize);
    TC_FILE_SYSTEM::createAt(start.string());
    tcREPOSITORY = &repository;
    tcRANDOM = &random;
    device = new TC_RENDER_RECORDING;
    // init returns 1 on success.
    ASSERT_EQ(device->init(nullptr, kNearPlane, kFarPlaneDerived), 1);
    // The texture handler is set before loadRepository so that textures can be loaded later.
    repository.setKindHandler(ResourceKind::Texture, textureKindHandler());
    ASSERT_NE(repository.loadRepository(""), -1);
    lastError.clear();
}

void ParticleWorld::TearDown() {
    // Runs SetUp in reverse: the repository is cleared before the device is deleted, then the
    // globals are reset.
    repository.clear();
    repository.setKindHandler(ResourceKind::Texture, nullptr);
    delete device;
    tcRANDOM = nullptr;
    tcREPOSITORY = nullptr;
    TC_FILE_SYSTEM::destroy();
    folder_.reset();
    platform::install(nullptr);
    frameDelta = 0.0f;
}

int ParticleWorld::references(const std::string& name) {
    const ResourceRecord* found = repository.findRecord(name);
    // Returns -1 when the repository holds no record of that name, which keeps an unknown name
    // apart from one with zero references.
    return found != nullptr ? found->references : -1;
}

}  // namespace TAV::testing
