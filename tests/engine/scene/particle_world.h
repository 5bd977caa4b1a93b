// Fixture of the particle tests that draw or load textures: the headless
// platform, a recording render device, a seeded random generator, and a
// repository over a fresh temporary "Resources" folder holding a small star
// picture. Time moves by a fixed frame step.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/tc_render_recording.h"
#include "engine/resources/tc_repository.h"
#include "engine/runtime/tc_random.h"
#include "tests/support/temporary_folder.h"

namespace TAV::testing {

class ParticleWorld : public ::testing::Test {
protected:
    static constexpr const char* kStarTexture = "star.png";
    static constexpr int kStarSize = 8;

    void SetUp() override;
    void TearDown() override;

    // References of the record `name` in the repository; -1 when unknown.
    int references(const std::string& name);

    TC_REPOSITORY repository;
    TC_RENDER_RECORDING* device = nullptr;
    TC_RANDOM random{0};

private:
    std::unique_ptr<TAV::testing::TemporaryFolder> folder_;
};

}  // namespace TAV::testing
