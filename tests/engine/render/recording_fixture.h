// A recording render device opened on the headless platform, with a frame
// already begun, for the batching and texture tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/headless_platform.h"
#include "engine/runtime/platform.h"
#include "engine/render/tc_render.h"
#include "engine/render/tc_render_recording.h"
#include "tests/engine/render/render_test_support.h"

namespace TAV::testing {

class RecordingDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto headless = std::make_unique<platform::HeadlessPlatform>();
        platform_ = headless.get();
        platform::install(std::move(headless));
        device_ = std::make_unique<TC_RENDER_RECORDING>();
        ASSERT_EQ(device_->init(nullptr, kDefaultNearPlane, kFarPlaneDerived), 1);
        ASSERT_EQ(device_->beginFrame(), 1);
    }

    // Draws a 10x10 quad at (x, y).
    int drawQuad(TC_TEXTURE* texture, TS_RENDER_STATE state, float x = 0.0f, float y = 0.0f) {
        const Quad quad = makeQuad(x, y, 10.0f, 10.0f, TS_COLOR{});
        return device_->draw(quad.vertices.data(), 4, Quad::kIndices.data(), 6, texture, state);
    }

    static constexpr float kDefaultNearPlane = 0.1f;
    // The state sprites use: alpha blending, filter 3, textured, triangles.
    static constexpr TS_RENDER_STATE kSpriteState = 0x2432;

    platform::HeadlessPlatform* platform_ = nullptr;
    std::unique_ptr<TC_RENDER_RECORDING> device_;
};

}  // namespace TAV::testing
