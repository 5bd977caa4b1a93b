// The recording render device: keeps what it is asked to draw.
#include "engine/render/tc_render_recording.h"

namespace TAV {

// The constructor keeps only member defaults: status Ready, state 0, nothing bound and handles
// starting at 1.
TC_RENDER_RECORDING::TC_RENDER_RECORDING() = default;

// shutdown() runs here so the base class's closing work still reaches this object's overrides.
TC_RENDER_RECORDING::~TC_RENDER_RECORDING() {
    shutdown();
}

// Reports the stored status, but Restorable is reported only once and then turns into Ready, so
// the query after the caller has acted on it sees a usable device.
TC_RENDER::DeviceStatus TC_RENDER_RECORDING::deviceStatus() {
    const DeviceStatus status = status_;
    if (status_ == DeviceStatus::Restorable) {
        status_ = DeviceStatus::Ready;
    }
    return status;
}

// Each frame starts with empty records, so batches() and pointGroups() hold only the current
// frame; beginning always succeeds with 1.
int TC_RENDER_RECORDING::deviceBeginFrame(TS_COLOR) {
    batches_.clear();
    pointGroups_.clear();
    return 1;
}

void TC_RENDER_RECORDING::deviceDrawBatch(const BatchSubmission& batch) {
    // Holds at most kKeptBatches entries: at 64 the oldest is dropped before appending, so the
    // latest 64 remain.
    if (batches_.size() == kKeptBatches) {
        batches_.erase(batches_.begin());
    }
    RecordedBatch& recorded = batches_.emplace_back();
    recorded.vertices.assign(batch.vertices, batch.vertices + batch.vertexCount);
    // A batch without indices keeps an empty index list.
    if (batch.indices != nullptr) {
        recorded.indices.assign(batch.indices, batch.indices + batch.indexCount);
    }
    // Texture and state come from the last deviceBindTexture and deviceApplyState calls, not from
    // the submission.
    recorded.texture = boundTexture_;
    recorded.state = appliedState_;
    recorded.primitive = batch.primitive;
    recorded.primitiveCount = batch.primitiveCount;
}

void TC_RENDER_RECORDING::deviceDrawPoints(const PointSubmission& points) {
    if (pointGroups_.size() == kKeptBatches) {
        pointGroups_.erase(pointGroups_.begin());
    }
    RecordedPoints& recorded = pointGroups_.emplace_back();
    recorded.points.assign(points.points, points.points + points.count);
    recorded.ringOffset = points.ringOffset;
    recorded.sprites = points.sprites;
    recorded.texture = boundTexture_;
}

void TC_RENDER_RECORDING::deviceUploadTexture(TC_TEXTURE& texture, const std::vector<uint8_t>& rgba) {
    // Handles count up from 1 and 0 means no device object, so a second upload to the same texture
    // keeps its handle.
    if (texture.deviceHandle() == 0) {
        texture.setDeviceHandle(nextHandle_++);
    }
    // Only the latest upload is kept; each call replaces the previous one.
    lastUpload_.texture = &texture;
    lastUpload_.rgba = rgba;
}

}  // namespace TAV
