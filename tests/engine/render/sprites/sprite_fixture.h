// Shared fixture of the sprite, animation and font tests: the headless
// platform, a recording render device, an input object for the mouse, and a
// repository over a fresh temporary "Resources" folder into which tests
// write small PNGs and descriptions.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/tc_render_recording.h"
#include "engine/resources/tc_repository.h"
#include "engine/runtime/tc_input.h"
#include "tests/support/temporary_folder.h"

namespace TAV::testing {

class SpriteWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes Resources/<relativePath>, creating its folders.
    void writeFile(const std::string& relativePath, const std::string& text) const;
    // A PNG of one colour (0xAARRGGBB) at Resources/<relativePath>.
    void writePng(const std::string& relativePath, int width, int height, uint32_t color) const;
    // Loads a folder of Resources as a named repository ("" for the main one).
    void loadRepository(const std::string& path);

    // Runs `draw` inside one frame and returns what the device received.
    const std::vector<TC_RENDER_RECORDING::RecordedBatch>& record(const std::function<void()>& draw);

    // References of the record `name` in the repository; -1 when unknown.
    int references(const std::string& name);

    TC_REPOSITORY repository;
    TC_RENDER_RECORDING* device = nullptr;
    TC_INPUT* input = nullptr;

private:
    std::unique_ptr<testing::TemporaryFolder> folder_;
    TC_REPOSITORY* previousRepository_ = nullptr;
};

}  // namespace TAV::testing
