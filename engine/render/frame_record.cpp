// FrameRecord: a frame's device work kept for comparison and replay.
#include "engine/render/frame_record.h"

#include <cstring>

namespace TAV {

namespace {

// Records one frame's device calls as a list of commands plus flat copies of the vertex, index and
// point data they used, so that two frames can be compared. start clears the lists but keeps their
// storage. Each record call appends one command and copies its data. The command keeps offsets
// into the shared arrays rather than pointers, so the arrays may grow. sameAs compares the clear
// colour, the commands field by field, and the data arrays byte by byte.
template <typename T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // Empty vectors are equal without calling memcmp, whose pointers must be valid even for a zero
    // length.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

void FrameRecord::start(TS_COLOR clearColor) {
    clearColor_ = clearColor;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    points_.clear();
}

void FrameRecord::applyState(TS_RENDER_STATE previous, TS_RENDER_STATE next) {
    FrameCommand& command = commands_.emplace_back();
    command.kind = FrameCommand::Kind::ApplyState;
    command.previousState = previous;
    command.state = next;
}

void FrameRecord::bindTexture(const TC_TEXTURE* texture) {
    FrameCommand& command = commands_.emplace_back();
    command.kind = FrameCommand::Kind::BindTexture;
    command.texture = texture;
    // The content version makes a rebind of the same texture with replaced pixels compare
    // different; a null bind records version 0.
    command.textureContent = texture != nullptr ? texture->contentVersion() : 0;
}

void FrameRecord::drawBatch(int primitive, int primitiveCount, const TS_VERTEX* vertices, int vertexCount,
                            const uint16_t* indices, int indexCount, bool cameraA) {
    FrameCommand& command = commands_.emplace_back();
    command.kind = FrameCommand::Kind::DrawBatch;
    command.primitive = primitive;
    command.primitiveCount = primitiveCount;
    // The offset is taken before the copy: after batches of 4 and 6 vertices, a third batch gets
    // first 10.
    command.first = static_cast<int>(vertices_.size());
    command.count = vertexCount;
    command.cameraA = cameraA;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    if (indices != nullptr) {
        command.firstIndex = static_cast<int>(indices_.size());
        command.indexCount = indexCount;
        indices_.insert(indices_.end(), indices, indices + indexCount);
    }
}

void FrameRecord::drawPoints(const TS_POINT_VERTEX* points, int count, int ringOffset, bool sprites, bool cameraA) {
    FrameCommand& command = commands_.emplace_back();
    command.kind = FrameCommand::Kind::DrawPoints;
    command.first = static_cast<int>(points_.size());
    command.count = count;
    command.ringOffset = ringOffset;
    command.sprites = sprites;
    command.cameraA = cameraA;
    points_.insert(points_.end(), points, points + count);
}

const uint16_t* FrameRecord::indices(const FrameCommand& command) const {
    // An unindexed batch leaves indexCount at 0, so this answers null, which frameOverdraw uses to
    // count vertices instead of indices.
    return command.indexCount > 0 ? indices_.data() + command.firstIndex : nullptr;
}

bool FrameRecord::sameAs(const FrameRecord& other) const {
    return clearColor_ == other.clearColor_ && commands_ == other.commands_ && sameBytes(vertices_, other.vertices_) &&
           sameBytes(indices_, other.indices_) && sameBytes(points_, other.points_);
}

}  // namespace TAV
