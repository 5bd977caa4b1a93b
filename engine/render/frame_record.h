// FrameRecord: everything one frame asked of the device (clear colour, states,
// bound textures with their contents, placed vertices, indices and points),
// kept until the frame ends so that a frame equal to the one on screen need
// not be drawn or presented again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/tc_texture.h"
#include "engine/render/ts_render_state.h"
#include "engine/render/ts_vertex.h"
#include "engine/runtime/ts_color.h"

namespace TAV {

struct FrameCommand {
    enum class Kind : uint8_t { ApplyState, BindTexture, DrawBatch, DrawPoints };

    Kind kind = Kind::ApplyState;
    // ApplyState: the device goes from `previousState` to `state`.
    TS_RENDER_STATE previousState = 0;
    TS_RENDER_STATE state = 0;
    // BindTexture: null binds none. The content version tells a texture whose
    // pixels were replaced from the same texture before.
    const TC_TEXTURE* texture = nullptr;
    uint64_t textureContent = 0;
    // DrawBatch and DrawPoints: a range of the record's vertices (or points)
    // and, for an indexed batch, of its indices.
    int primitive = 0;
    int primitiveCount = 0;
    int first = 0;
    int count = 0;
    int firstIndex = 0;
    int indexCount = 0;
    int ringOffset = 0;
    bool sprites = false;
    bool cameraA = false;

    friend bool operator==(const FrameCommand&, const FrameCommand&) = default;
};

class FrameRecord {
public:
    // Forgets the previous frame, keeping the storage.
    void start(TS_COLOR clearColor);

    void applyState(TS_RENDER_STATE previous, TS_RENDER_STATE next);
    void bindTexture(const TC_TEXTURE* texture);
    void drawBatch(int primitive, int primitiveCount, const TS_VERTEX* vertices, int vertexCount,
                   const uint16_t* indices, int indexCount, bool cameraA);
    void drawPoints(const TS_POINT_VERTEX* points, int count, int ringOffset, bool sprites, bool cameraA);

    TS_COLOR clearColor() const { return clearColor_; }
    const std::vector<FrameCommand>& commands() const { return commands_; }
    const TS_VERTEX* vertices(const FrameCommand& command) const { return vertices_.data() + command.first; }
    const uint16_t* indices(const FrameCommand& command) const;
    const TS_POINT_VERTEX* points(const FrameCommand& command) const { return points_.data() + command.first; }

    // Same picture: the same clear colour, commands and data, byte for byte.
    bool sameAs(const FrameRecord& other) const;

private:
    TS_COLOR clearColor_;
    std::vector<FrameCommand> commands_;
    std::vector<TS_VERTEX> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<TS_POINT_VERTEX> points_;
};

}  // namespace TAV
