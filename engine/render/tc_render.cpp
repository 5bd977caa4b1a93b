// The batching core of TC_RENDER: device lifecycle, frames, the triangle
// batch and the point ring. Texture operations are in tc_render_textures.cpp.
#include "engine/render/tc_render.h"

#include <string>

#include "engine/runtime/platform.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_camera.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/ts_transform.h"

namespace TAV {

TC_RENDER* tcRENDER = nullptr;

TC_RENDER::TC_RENDER() : pointGroup_(kPointGroupSize) {
    tcRENDER = this;
}

TC_RENDER::~TC_RENDER() {
    if (tcRENDER == this) {
        tcRENDER = nullptr;
    }
}

void TC_RENDER::shutdown() {
    for (const auto& texture : textures_.takeAll()) {
        if (open_) {
            deviceDestroyTexture(*texture);
        }
    }
    defaultTexture_ = nullptr;
    currentTexture_ = nullptr;
    if (open_) {
        deviceClose();
    }
    open_ = false;
    inFrame_ = false;
}

int TC_RENDER::init(TC_WINDOW*, float nearPlane, float farPlane) {
    if (open_) {
        reportError("Render: the device is already open");
        return -1;
    }
    const bool farPlaneUsable = farPlane == kFarPlaneDerived || farPlane > nearPlane;
    if (!(nearPlane > 0.0f) || !farPlaneUsable) {
        reportError("Render: the device needs 0 < near plane < far plane (or far plane 0)");
        return -1;
    }
    nearPlane_ = nearPlane;
    farPlane_ = farPlane;
    renderThread_ = std::this_thread::get_id();
    if (deviceOpen() != 1) {
        reportError("Render: the device cannot be opened");
        return -1;
    }
    open_ = true;
    resetDevice();
    const std::vector<TS_COLOR> white(kDefaultTextureSize * kDefaultTextureSize, TS_COLOR{});
    defaultTexture_ = createTexture(kDefaultTextureSize, kDefaultTextureSize);
    if (defaultTexture_ == nullptr || uploadTexture(defaultTexture_, white) != 1) {
        reportError("Render: the device cannot create its default texture");
        shutdown();
        return -1;
    }
    return 1;
}

void TC_RENDER::setMode(int width, int height, bool fullscreen, bool desktopResolution) {
    const bool unchanged = width == resolution_.x && height == resolution_.y && fullscreen == fullscreen_ &&
                           desktopResolution == desktopResolution_;
    if (unchanged) {
        return;
    }
    if (width <= 0 || height <= 0) {
        reportError("Render: the device cannot show an empty picture");
        return;
    }
    resolution_ = {width, height};
    fullscreen_ = fullscreen;
    desktopResolution_ = desktopResolution;
    if (open_) {
        resetDevice();
    }
}

void TC_RENDER::resetDevice() {
    if (inFrame_) {
        flush();
    }
    batch_.clear();
    pointRingPosition_ = 0;
    const bool onDesktop = fullscreen_ && desktopResolution_;
    backBufferSize_ = deviceBackBufferSize(onDesktop ? platform::current().desktopSize() : resolution_);
    rebuildCameras();
    deviceReset(backBufferSize_);
    // Every bit counts as changed, so the device ends up in exactly this state.
    currentState_ = RenderState::kInitial;
    deviceApplyState(~RenderState::kInitial, RenderState::kInitial);
    currentTexture_ = nullptr;
    deviceBindTexture(nullptr);
    callCallback(onDeviceReset);
}

void TC_RENDER::rebuildCameras() {
    TS_MATRIX4 camera = pixelCameraMatrix(resolution_.x, resolution_.y, nearPlane_, farPlane_);
    if (fullscreen_ && desktopResolution_ && !(backBufferSize_ == resolution_)) {
        const TS_VECTOR2 scale = aspectCorrectionScale(backBufferSize_, resolution_.x, resolution_.y);
        camera = scaleMatrix(scale.x, scale.y, 1.0f) * camera;
    }
    cameraA_ = camera;
    cameraB_ = camera;
}

int TC_RENDER::beginFrame() {
    if (!open_ || inFrame_) {
        return -1;
    }
    switch (deviceStatus()) {
        case DeviceStatus::Lost:
            return -1;
        case DeviceStatus::Restorable:
            resetDevice();
            return kFrameDeviceReset;
        case DeviceStatus::Ready:
            break;
    }
    performDeferredTextureWork();
    const int began = deviceBeginFrame(clearColor_);
    if (began != 1) {
        return began;
    }
    statistics_ = {};
    inFrame_ = true;
    return 1;
}

int TC_RENDER::endFrame() {
    if (!inFrame_) {
        return -1;
    }
    flush();
    devicePresent();
    inFrame_ = false;
    return 0;
}

void TC_RENDER::setObjectMatrix(const TS_TRANSFORM& transform) {
    objectMatrix_ = TAV::objectMatrix(transform.pivot, transform.rotation, transform.scale, transform.position);
}

int TC_RENDER::draw(const TS_VERTEX* vertices, int vertexCount, const uint16_t* indices, int indexCount,
                    TC_TEXTURE* texture, TS_RENDER_STATE state) {
    if (!inFrame_) {
        return 0;
    }
    if (vertices == nullptr || vertexCount <= 0 || indexCount < 0 || (indexCount > 0 && indices == nullptr)) {
        reportError("Render: a draw without vertices was refused");
        return -1;
    }
    if (vertexCount > kBatchVertexCapacity || indexCount > kBatchIndexCapacity) {
        reportError("Render: a mesh larger than one batch was refused");
        return -1;
    }
    if (!TC_RENDER_BATCH::indicesWithin(indices, indexCount, vertexCount)) {
        reportError("Render: a mesh with an index outside its vertices was refused");
        return -1;
    }
    ++statistics_.drawCalls;
    if (RenderState::breaksBatch(currentState_, state) || texture != currentTexture_ ||
        !batch_.accepts(vertexCount, indexCount)) {
        flush();
        bindTexture(texture, state);
        applyState(state);
    }
    batch_.append(vertices, vertexCount, indices, indexCount, objectMatrix_);
    return 1;
}

void TC_RENDER::flush() {
    if (batch_.empty()) {
        return;
    }
    ++statistics_.flushes;
    const int primitive = RenderState::primitiveOf(currentState_);
    BatchSubmission submission;
    submission.primitive = primitive;
    submission.primitiveCount = batch_.primitiveCount(primitive);
    submission.vertices = batch_.vertices();
    submission.vertexCount = batch_.vertexCount();
    submission.indices = batch_.indexed() ? batch_.indices() : nullptr;
    submission.indexCount = batch_.indexCount();
    submission.camera = &camera((currentState_ & RenderState::kCameraA) != 0);
    deviceDrawBatch(submission);
    batch_.clear();
}

void TC_RENDER::bindTexture(TC_TEXTURE* texture, TS_RENDER_STATE state) {
    currentTexture_ = texture;
    TC_TEXTURE* bound = (state & RenderState::kTextured) != 0 ? texture : nullptr;
    if (bound != nullptr && !textures_.contains(bound)) {
        reportError("Render: a released texture was drawn; the default texture stands in");
        bound = defaultTexture_;
    }
    if (bound != nullptr) {
        uploadWaitingTexture(*bound);
    }
    deviceBindTexture(bound);
}

void TC_RENDER::applyState(TS_RENDER_STATE state) {
    if (!RenderState::breaksBatch(currentState_, state)) {
        return;
    }
    ++statistics_.stateChanges;
    deviceApplyState(currentState_, state);
    currentState_ = state;
}

int TC_RENDER::drawPoints(const TS_RENDER_POINT* first, TC_TEXTURE* texture, TS_RENDER_STATE state) {
    if (!inFrame_) {
        return 0;
    }
    ++statistics_.drawCalls;
    flush();
    bindTexture(texture, state);
    applyState(state);
    const bool sprites = RenderState::primitiveOf(state) == static_cast<int>(RenderState::Primitive::PointSprites);
    int grouped = 0;
    for (const TS_RENDER_POINT* point = first; point != nullptr; point = point->next) {
        pointGroup_[grouped++] = {transformPoint(objectMatrix_, point->position), point->size, point->color};
        if (grouped == kPointGroupSize) {
            submitPointGroup(grouped, sprites);
            grouped = 0;
        }
    }
    if (grouped > 0) {
        submitPointGroup(grouped, sprites);
    }
    return 1;
}

// Every group takes a whole slot of the ring, so a group never straddles the
// ring's end and the slot after it is untouched by the device's last draw.
void TC_RENDER::submitPointGroup(int count, bool sprites) {
    ++statistics_.flushes;
    PointSubmission submission;
    submission.points = pointGroup_.data();
    submission.count = count;
    submission.ringOffset = pointRingPosition_;
    submission.sprites = sprites;
    submission.camera = &camera((currentState_ & RenderState::kCameraA) != 0);
    deviceDrawPoints(submission);
    pointRingPosition_ += kPointGroupSize;
    if (pointRingPosition_ >= kPointRingCapacity) {
        pointRingPosition_ = 0;
    }
}

int TC_RENDER::readBackBuffer(std::vector<uint8_t>& rgbaTopDown, TS_POINT& size) {
    if (!open_) {
        return -1;
    }
    if (inFrame_) {
        flush();
    }
    return deviceReadBackBuffer(rgbaTopDown, size);
}

int TC_RENDER::saveScreenshot(const std::string& path) {
    std::vector<uint8_t> pixels;
    TS_POINT size;
    if (readBackBuffer(pixels, size) != 1) {
        reportError("Render: this device has no picture to save");
        return -1;
    }
    if (writePng(path, size, pixels) != 1) {
        reportError("Render: cannot write the screenshot \"" + path + "\"");
        return -1;
    }
    return 1;
}

}  // namespace TAV
