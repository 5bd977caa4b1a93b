// TC_RENDER_RECORDING: the render device that draws nothing. It runs the same
// batching core as the OpenGL device, so its statistics and state changes are
// the real ones, and it keeps what it was asked to draw since the frame began
// (batches, point groups, the last texture upload) for tests and tools.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/tc_render.h"

namespace TAV {

class TC_RENDER_RECORDING final : public TC_RENDER {
public:
    // One flushed batch as the device received it (positions already placed).
    struct RecordedBatch {
        std::vector<TS_VERTEX> vertices;
        std::vector<uint16_t> indices;
        const TC_TEXTURE* texture = nullptr;  // bound texture, null when untextured
        TS_RENDER_STATE state = 0;
        int primitive = 0;
        int primitiveCount = 0;
    };

    struct RecordedPoints {
        std::vector<TS_POINT_VERTEX> points;
        int ringOffset = 0;
        bool sprites = false;
        const TC_TEXTURE* texture = nullptr;
    };

    struct RecordedUpload {
        const TC_TEXTURE* texture = nullptr;
        std::vector<uint8_t> rgba;
    };

    // Only the latest batches and point groups are kept, so long frames stay small.
    static constexpr size_t kKeptBatches = 64;

    TC_RENDER_RECORDING();
    ~TC_RENDER_RECORDING() override;

    const std::vector<RecordedBatch>& batches() const { return batches_; }
    const std::vector<RecordedPoints>& pointGroups() const { return pointGroups_; }
    const RecordedUpload& lastUpload() const { return lastUpload_; }
    int framesPresented() const { return framesPresented_; }

    // Lets tests walk a lost device through its states: while lost, frames
    // cannot begin; once restorable, the next beginFrame resets it.
    void simulateDeviceLost() { status_ = DeviceStatus::Lost; }
    void simulateDeviceRestorable() { status_ = DeviceStatus::Restorable; }

protected:
    int deviceOpen() override { return 1; }
    void deviceClose() override {}
    DeviceStatus deviceStatus() override;
    TS_POINT deviceBackBufferSize(TS_POINT requested) override { return requested; }
    void deviceReset(TS_POINT) override {}
    int deviceBeginFrame(TS_COLOR) override;
    void devicePresent() override { ++framesPresented_; }
    void deviceApplyState(TS_RENDER_STATE, TS_RENDER_STATE next) override { appliedState_ = next; }
    void deviceBindTexture(const TC_TEXTURE* texture) override { boundTexture_ = texture; }
    void deviceDrawBatch(const BatchSubmission& batch) override;
    void deviceDrawPoints(const PointSubmission& points) override;
    void deviceUploadTexture(TC_TEXTURE& texture, const std::vector<uint8_t>& rgba) override;
    void deviceDestroyTexture(TC_TEXTURE&) override {}
    int deviceMaxTextureSize() const override { return kMaxTextureSize; }
    int deviceReadBackBuffer(std::vector<uint8_t>&, TS_POINT&) override { return -1; }

private:
    // What desktop GL 3.3 hardware commonly offers.
    static constexpr int kMaxTextureSize = 16384;

    DeviceStatus status_ = DeviceStatus::Ready;
    TS_RENDER_STATE appliedState_ = 0;
    const TC_TEXTURE* boundTexture_ = nullptr;
    uint32_t nextHandle_ = 1;
    std::vector<RecordedBatch> batches_;
    std::vector<RecordedPoints> pointGroups_;
    RecordedUpload lastUpload_;
    int framesPresented_ = 0;
};

}  // namespace TAV
