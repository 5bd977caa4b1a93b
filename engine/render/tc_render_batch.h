// TC_RENDER_BATCH: the CPU side of the triangle batch shared by every render
// device. Vertices arrive already placed by the object matrix; indices are
// rebased onto the batch. The limits are the device's: 16-bit indices address
// at most kBatchVertexCapacity vertices, and the index buffer holds
// kBatchIndexCapacity entries.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/ts_matrix.h"
#include "engine/render/ts_vertex.h"

namespace TAV {

inline constexpr int kBatchVertexCapacity = 8192;
inline constexpr int kBatchIndexCapacity = (kBatchVertexCapacity - 2) * 3;
inline constexpr int kPointRingCapacity = 4096;
inline constexpr int kPointGroupSize = 512;

class TC_RENDER_BATCH {
public:
    TC_RENDER_BATCH();

    bool empty() const { return vertexCount_ == 0; }
    bool indexed() const { return indexCount_ > 0; }

    // Whether a draw of that many vertices and indices can join the batch: it
    // must fit, and an indexed draw cannot share a batch with unindexed ones
    // (the batch is drawn either through its indices or straight from its
    // vertices, and the other kind would be lost).
    bool accepts(int vertexCount, int indexCount) const;

    // Whether every index addresses one of the draw's own vertices.
    static bool indicesWithin(const uint16_t* indices, int indexCount, int vertexCount);

    // Appends the vertices, positions multiplied by `objectMatrix`, and the
    // indices rebased behind the batched vertices. The caller has checked
    // accepts() and indicesWithin().
    void append(const TS_VERTEX* vertices, int vertexCount, const uint16_t* indices, int indexCount,
                const TS_MATRIX4& objectMatrix);

    void clear();

    const TS_VERTEX* vertices() const { return vertices_.data(); }
    int vertexCount() const { return vertexCount_; }
    const uint16_t* indices() const { return indices_.data(); }
    int indexCount() const { return indexCount_; }

    // How many primitives of the state's primitive type (bits 12-14) the batch
    // holds, counting indices or, without them, vertices.
    int primitiveCount(int primitive) const;

private:
    std::vector<TS_VERTEX> vertices_;
    std::vector<uint16_t> indices_;
    int vertexCount_ = 0;
    int indexCount_ = 0;
};

}  // namespace TAV
