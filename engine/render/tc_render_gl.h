// TC_RENDER_GL: the render device over the platform's OpenGL 3.3 core
// context. One vertex buffer, one 16-bit index buffer and the point ring, all
// streamed; one shader pair; one sampler object carrying the state word's
// filter and addressing. Lighting (state bit 11) takes part in batching but
// has no effect: none of the content uses it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl_batch_program.h"
#include "engine/render/tc_render.h"

namespace TAV {

class TC_RENDER_GL final : public TC_RENDER {
public:
    TC_RENDER_GL();
    ~TC_RENDER_GL() override;

protected:
    int deviceOpen() override;
    void deviceClose() override;
    TS_POINT deviceBackBufferSize(TS_POINT requested) override;
    void deviceReset(TS_POINT backBuffer) override;
    int deviceBeginFrame(TS_COLOR clearColor) override;
    void devicePresent() override;
    void deviceApplyState(TS_RENDER_STATE previous, TS_RENDER_STATE next) override;
    void deviceBindTexture(const TC_TEXTURE* texture) override;
    void deviceDrawBatch(const BatchSubmission& batch) override;
    void deviceDrawPoints(const PointSubmission& points) override;
    void deviceUploadTexture(TC_TEXTURE& texture, const std::vector<uint8_t>& rgba) override;
    void deviceDestroyTexture(TC_TEXTURE& texture) override;
    int deviceMaxTextureSize() const override { return maxTextureSize_; }
    int deviceReadBackBuffer(std::vector<uint8_t>& rgbaTopDown, TS_POINT& size) override;

private:
    void createBuffers();
    void describeBatchLayout();
    void describePointLayout();
    void applyFilter(TS_RENDER_STATE state);
    void setDrawUniforms(const TS_MATRIX4& camera, bool pointSprite);

    // Until the device tells, the size every GL 3.3 implementation takes.
    static constexpr int kGuaranteedTextureSize = 1024;

    GlBatchProgram program_;
    uint32_t batchArray_ = 0;
    uint32_t batchVertices_ = 0;
    uint32_t batchIndices_ = 0;
    uint32_t pointArray_ = 0;
    uint32_t pointVertices_ = 0;
    uint32_t sampler_ = 0;
    uint32_t boundTexture_ = 0;
    float maxAnisotropy_ = 1.0f;
    int maxTextureSize_ = kGuaranteedTextureSize;
    TS_POINT backBuffer_;
};

}  // namespace TAV
