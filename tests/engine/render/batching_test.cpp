// The batching core on the recording device: when a batch flushes, what it
// holds, and which draws are refused.
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/hooks.h"
#include "engine/runtime/ts_transform.h"
#include "tests/engine/render/recording_fixture.h"

namespace TAV::testing {
namespace {

class Batching : public RecordingDeviceTest {
protected:
    // Each test draws with the device's own default texture unless it creates another one.
    TC_TEXTURE* texture() { return device_->defaultTexture(); }
};

// Both quads share one batch, which is flushed once at endFrame. It holds 4 vertices per quad, so
// 8, and 2 triangles per quad, so a primitiveCount of 4.
TEST_F(Batching, TwoSpritesOfOneTextureAndStateMakeOneFlush) {
    drawQuad(texture(), kSpriteState, 0, 0);
    drawQuad(texture(), kSpriteState, 20, 0);
    device_->endFrame();
    EXPECT_EQ(device_->statistics().drawCalls, 2);
    EXPECT_EQ(device_->statistics().flushes, 1);
    ASSERT_EQ(device_->batches().size(), 1u);
    EXPECT_EQ(device_->batches()[0].vertices.size(), 8u);
    EXPECT_EQ(device_->batches()[0].primitiveCount, 4);
}

// The antialias bit is ignored when states are compared. The second quad joins the first batch,
// only the flush at endFrame happens, and no state change is counted.
TEST_F(Batching, AntialiasBitAloneNeitherFlushesNorChangesState) {
    drawQuad(texture(), kSpriteState);
    const int stateChanges = device_->statistics().stateChanges;
    drawQuad(texture(), kSpriteState | RenderState::kAntialias);
    device_->endFrame();
    EXPECT_EQ(device_->statistics().flushes, 1);
    EXPECT_EQ(device_->statistics().stateChanges, stateChanges);
}

class BatchBreakingBit : public Batching, public ::testing::WithParamInterface<int> {};

// Flipping any one bit makes a different state. The first quad's batch is flushed, and the two
// changed quads share a second batch, so there are 2 flushes and one state change. The last batch
// carries the changed state.
TEST_P(BatchBreakingBit, FlushesAndAppliesTheStateOnce) {
    const TS_RENDER_STATE changed = kSpriteState ^ (1u << GetParam());
    drawQuad(texture(), kSpriteState);
    const int changesBefore = device_->statistics().stateChanges;
    drawQuad(texture(), changed);
    drawQuad(texture(), changed);
    device_->endFrame();
    EXPECT_EQ(device_->statistics().flushes, 2);
    EXPECT_EQ(device_->statistics().stateChanges, changesBefore + 1);
    EXPECT_EQ(device_->batches().back().state, changed);
}

// Range is half-open, so the parameters are bits 0 to 17.
INSTANTIATE_TEST_SUITE_P(Bits0To17, BatchBreakingBit, ::testing::Range(0, 18));

// Texture A, then B, then A gives three batches. A change never merges back into an earlier batch,
// even one with the same texture.
TEST_F(Batching, TextureChangeFlushes) {
    TC_TEXTURE* other = device_->createTexture(8, 8);
    drawQuad(texture(), kSpriteState);
    drawQuad(other, kSpriteState);
    drawQuad(texture(), kSpriteState);
    device_->endFrame();
    EXPECT_EQ(device_->statistics().flushes, 3);
    ASSERT_EQ(device_->batches().size(), 3u);
    EXPECT_EQ(device_->batches()[1].texture, other);
}

// With kTextured cleared, the batch records no texture even though one was passed to the draw.
TEST_F(Batching, UntexturedStateBindsNoTexture) {
    drawQuad(texture(), kSpriteState & ~RenderState::kTextured);
    device_->endFrame();
    ASSERT_EQ(device_->batches().size(), 1u);
    EXPECT_EQ(device_->batches()[0].texture, nullptr);
}

// kBatchVertexCapacity / 4 quads fill the batch exactly, with no flush. The next quad flushes the
// full batch and starts a new one, whose indices begin again at 0.
TEST_F(Batching, OverflowAt8192VerticesStartsANewBatch) {
    constexpr int kQuadsPerBatch = kBatchVertexCapacity / 4;
    for (int i = 0; i < kQuadsPerBatch; ++i) {
        drawQuad(texture(), kSpriteState);
    }
    EXPECT_EQ(device_->statistics().flushes, 0) << "exactly full is not over";
    drawQuad(texture(), kSpriteState);
    EXPECT_EQ(device_->statistics().flushes, 1);
    device_->endFrame();
    ASSERT_EQ(device_->batches().size(), 2u);
    EXPECT_EQ(device_->batches()[0].vertices.size(), static_cast<size_t>(kBatchVertexCapacity));
    EXPECT_EQ(device_->batches()[1].vertices.size(), 4u);
    EXPECT_EQ(device_->batches()[1].indices, std::vector<uint16_t>({0, 1, 2, 0, 2, 3}));
}

// Indices are shifted by the number of vertices already in the batch, so the second quad's indices
// start at 4. The object matrix moves only the vertices drawn after it is set: vertex 4 is at x =
// 100 and vertex 6 at y = 50 + 10 = 60, while the first quad's vertex 2 stays at x = 10.
TEST_F(Batching, IndicesAreRebasedAndPositionsPlaced) {
    drawQuad(texture(), kSpriteState);
    TS_TRANSFORM transform;
    transform.position = {100, 50, 0};
    device_->setObjectMatrix(transform);
    drawQuad(texture(), kSpriteState);
    device_->endFrame();
    const auto& batch = device_->batches().at(0);
    EXPECT_EQ(batch.indices, std::vector<uint16_t>({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_FLOAT_EQ(batch.vertices[4].position.x, 100.0f);
    EXPECT_FLOAT_EQ(batch.vertices[6].position.y, 60.0f);
    EXPECT_FLOAT_EQ(batch.vertices[2].position.x, 10.0f);
}

// A draw with null indices and 3 vertices forms an unindexed batch of 1 primitive. The indexed
// quad that follows cannot join it, so it starts a second batch.
TEST_F(Batching, IndexedAndUnindexedDrawsDoNotShareABatch) {
    const Quad quad = makeQuad(0, 0, 10, 10, TS_COLOR{});
    device_->draw(quad.vertices.data(), 3, nullptr, 0, texture(), kSpriteState);
    drawQuad(texture(), kSpriteState);
    device_->endFrame();
    ASSERT_EQ(device_->batches().size(), 2u);
    EXPECT_TRUE(device_->batches()[0].indices.empty());
    EXPECT_EQ(device_->batches()[0].primitiveCount, 1);
    EXPECT_EQ(device_->batches()[1].indices.size(), 6u);
}

struct PrimitiveCase {
    int primitive;
    int indexCount;
    int expectedPrimitives;
};

class PrimitiveCount : public Batching, public ::testing::WithParamInterface<PrimitiveCase> {};

// The primitive type is written into the state bits at kPrimitiveShift. The count comes from 6
// zero indices, which are valid because they are below 4 vertices: types 0 and 3 give 6, type 1
// gives 3, type 2 gives 2, and types 4 and 7 give 0 while the draw still returns 1.
TEST_P(PrimitiveCount, FollowsStateBits) {
    const auto [primitive, indexCount, expected] = GetParam();
    const Quad quad = makeQuad(0, 0, 10, 10, TS_COLOR{});
    const std::vector<uint16_t> indices(static_cast<size_t>(indexCount), 0);
    const TS_RENDER_STATE state = (kSpriteState & ~RenderState::kPrimitiveMask) |
                                  (static_cast<TS_RENDER_STATE>(primitive) << RenderState::kPrimitiveShift);
    ASSERT_EQ(device_->draw(quad.vertices.data(), 4, indices.data(), indexCount, texture(), state), 1);
    device_->endFrame();
    ASSERT_EQ(device_->batches().size(), 1u);
    EXPECT_EQ(device_->batches()[0].primitiveCount, expected);
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveCount,
                         ::testing::Values(PrimitiveCase{0, 6, 6}, PrimitiveCase{1, 6, 3}, PrimitiveCase{2, 6, 2},
                                           PrimitiveCase{3, 6, 6}, PrimitiveCase{4, 6, 0}, PrimitiveCase{7, 6, 0}));

// The draw is refused for null vertices, zero vertices, a nonzero index count with null indices,
// index 4 among only 4 vertices, and one vertex over capacity. Each of these returns -1, sets a
// "Render: " error, and counts as no draw call, no flush and no state change.
TEST_F(Batching, RefusesMalformedDraws) {
    const Quad quad = makeQuad(0, 0, 10, 10, TS_COLOR{});
    const uint16_t outside[] = {0, 1, 4};
    const std::vector<TS_VERTEX> tooMany(kBatchVertexCapacity + 1);
    EXPECT_EQ(device_->draw(nullptr, 4, Quad::kIndices.data(), 6, texture(), kSpriteState), -1);
    EXPECT_EQ(device_->draw(quad.vertices.data(), 0, nullptr, 0, texture(), kSpriteState), -1);
    EXPECT_EQ(device_->draw(quad.vertices.data(), 4, nullptr, 6, texture(), kSpriteState), -1);
    EXPECT_EQ(device_->draw(quad.vertices.data(), 4, outside, 3, texture(), kSpriteState), -1);
    EXPECT_EQ(device_->draw(tooMany.data(), kBatchVertexCapacity + 1, nullptr, 0, texture(), kSpriteState), -1);
    EXPECT_TRUE(lastError.startsWith("Render: ")) << lastError;
    device_->endFrame();
    EXPECT_EQ(device_->statistics().drawCalls, 0);
    EXPECT_EQ(device_->statistics().flushes, 0);
    EXPECT_EQ(device_->statistics().stateChanges, 0);
}

// A draw between frames returns 0, not the error -1, and records nothing, so the next frame ends
// with no batches.
TEST_F(Batching, DrawOutsideAFrameIsIgnored) {
    device_->endFrame();
    EXPECT_EQ(drawQuad(texture(), kSpriteState), 0);
    ASSERT_EQ(device_->beginFrame(), 1);
    device_->endFrame();
    EXPECT_TRUE(device_->batches().empty());
}

// Releasing the texture of the pending batch flushes that batch before endFrame and leaves no
// current texture.
TEST_F(Batching, ReleasingTheBatchedTextureFlushesFirst) {
    TC_TEXTURE* doomed = device_->createTexture(4, 4);
    drawQuad(doomed, kSpriteState);
    ASSERT_EQ(device_->releaseTexture(doomed), 1);
    EXPECT_EQ(device_->statistics().flushes, 1);
    EXPECT_EQ(device_->currentTexture(), nullptr);
}

// When a draw passes the released pointer, the batch binds the default texture.
TEST_F(Batching, DrawingAReleasedTextureBindsTheDefault) {
    TC_TEXTURE* doomed = device_->createTexture(4, 4);
    ASSERT_EQ(device_->releaseTexture(doomed), 1);
    drawQuad(doomed, kSpriteState);
    device_->endFrame();
    ASSERT_EQ(device_->batches().size(), 1u);
    EXPECT_EQ(device_->batches()[0].texture, device_->defaultTexture());
}

}  // namespace
}  // namespace TAV::testing
