// The shared triangle batch: capacity checks, placement and index rebasing.
#include "engine/render/tc_render_batch.h"

#include <algorithm>

#include "engine/render/ts_render_state.h"

namespace TAV {

// Collects placed vertices and rebased indices in storage sized once to the device capacities, so
// append() writes in place and never grows it. The caller checks accepts() and indicesWithin()
// before append(); clear() only rewinds the counts; primitiveCount() tells a flush how much to
// draw.
TC_RENDER_BATCH::TC_RENDER_BATCH() : vertices_(kBatchVertexCapacity), indices_(kBatchIndexCapacity) {}

bool TC_RENDER_BATCH::accepts(int vertexCount, int indexCount) const {
    if (vertexCount_ + vertexCount > kBatchVertexCapacity || indexCount_ + indexCount > kBatchIndexCapacity) {
        return false;
    }
    // An empty batch takes either kind of draw; after that, an indexed batch refuses unindexed
    // draws and the reverse.
    return empty() || indexed() == (indexCount > 0);
}

bool TC_RENDER_BATCH::indicesWithin(const uint16_t* indices, int indexCount, int vertexCount) {
    return std::all_of(indices, indices + indexCount, [vertexCount](uint16_t index) { return index < vertexCount; });
}

void TC_RENDER_BATCH::append(const TS_VERTEX* vertices, int vertexCount, const uint16_t* indices, int indexCount,
                             const TS_MATRIX4& objectMatrix) {
    // Example: with 4 vertices already batched, a draw's index 2 is stored as 6; capacity 8192
    // keeps the base within 16 bits.
    const auto base = static_cast<uint16_t>(vertexCount_);
    uint16_t* indexOut = indices_.data() + indexCount_;
    for (int i = 0; i < indexCount; ++i) {
        indexOut[i] = static_cast<uint16_t>(indices[i] + base);
    }
    TS_VERTEX* vertexOut = vertices_.data() + vertexCount_;
    for (int i = 0; i < vertexCount; ++i) {
        vertexOut[i] = vertices[i];
        vertexOut[i].position = transformPoint(objectMatrix, vertices[i].position);
    }
    vertexCount_ += vertexCount;
    indexCount_ += indexCount;
}

void TC_RENDER_BATCH::clear() {
    vertexCount_ = 0;
    indexCount_ = 0;
}

int TC_RENDER_BATCH::primitiveCount(int primitive) const {
    // Counts round down: 7 unindexed triangle-list vertices give 7 / 3 = 2 triangles.
    const int count = indexed() ? indexCount_ : vertexCount_;
    switch (static_cast<RenderState::Primitive>(primitive)) {
        case RenderState::Primitive::PointList:
        case RenderState::Primitive::PointSprites:
            return count;
        case RenderState::Primitive::LineList:
            return count / 2;
        case RenderState::Primitive::TriangleList:
            return count / 3;
    }
    return 0;
}

}  // namespace TAV
