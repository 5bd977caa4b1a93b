// The batching core of TC_RENDER: device lifecycle, frames (recorded, then
// submitted unless unchanged), the triangle batch and the point ring. Texture
// operations are in tc_render_textures.cpp.
#include "engine/render/tc_render.h"

#include <string>
#include <utility>

#include "engine/render/frame_coverage.h"
#include "engine/runtime/platform.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_camera.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/ts_transform.h"

namespace TAV {

// The process-wide renderer. Meshes and free functions reach the device only through it, and they
// do nothing while it is null.
TC_RENDER* tcRENDER = nullptr;

TC_RENDER::TC_RENDER() : pointGroup_(kPointGroupSize) {
    // The most recently constructed renderer takes the global slot.
    tcRENDER = this;
}

TC_RENDER::~TC_RENDER() {
    // The slot is cleared only if it still holds this renderer, since a later renderer may have
    // taken it.
    if (tcRENDER == this) {
        tcRENDER = nullptr;
    }
}

void TC_RENDER::shutdown() {
    // takeAll empties the registry in every case. Device objects are destroyed only while the
    // device is open, so shutdown can be called twice.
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
    // The far plane is either the derived marker or strictly beyond the near plane: near 1 with
    // far 1 is refused. Writing !(near > 0) also refuses a NaN near plane.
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
    // open_ is set before the default texture is made, so the shutdown on failure closes the
    // device.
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
    // Repeating the current mode returns at once, before any validation.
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
    // Before init the mode is only stored; init's resetDevice applies it.
    if (open_) {
        resetDevice();
    }
}

void TC_RENDER::resetDevice() {
    if (inFrame_) {
        // The batch is recorded into the frame first, so geometry drawn before the reset is not
        // lost when the batch is cleared.
        flush();
    }
    batch_.clear();
    pointRingPosition_ = 0;
    backBufferSize_ = wantedBackBufferSize();
    rebuildCameras();
    deviceReset(backBufferSize_);
    // Every bit counts as changed, so the device ends up in exactly this state.
    currentState_ = RenderState::kInitial;
    // With every bit marked as changed, the device takes the whole initial state, whatever it held
    // before.
    deviceApplyState(~RenderState::kInitial, RenderState::kInitial);
    currentTexture_ = nullptr;
    boundTexture_ = nullptr;
    deviceBindTexture(nullptr);
    if (inFrame_) {
        // The rest of the frame is submitted over the reset device.
        frame_.applyState(~RenderState::kInitial, RenderState::kInitial);
        frame_.bindTexture(nullptr);
    }
    // The next endFrame then submits and presents even if its commands match the last presented
    // frame.
    forcePresent_ = true;
    callCallback(onDeviceReset);
}

// The device's drawable size: the desktop in fullscreen, the window as the
// player sized it otherwise (a GL drawable says; the recording device has
// the size asked for).
TS_POINT TC_RENDER::wantedBackBufferSize() {
    const bool onDesktop = fullscreen_ && desktopResolution_;
    return deviceBackBufferSize(onDesktop ? platform::current().desktopSize() : resolution_);
}

// The game picture is drawn at the back buffer's own pixel size, fitted whole
// and centred; what lies beside it is the game's to fill (its screen bars).
void TC_RENDER::rebuildCameras() {
    TS_MATRIX4 camera = pixelCameraMatrix(resolution_.x, resolution_.y, nearPlane_, farPlane_);
    // The camera is built for the game's resolution. Only when a desktop back buffer differs from
    // it is a scale applied to fit the picture whole.
    if (desktopResolution_ && !(backBufferSize_ == resolution_)) {
        const TS_VECTOR2 scale = aspectCorrectionScale(backBufferSize_, resolution_.x, resolution_.y);
        camera = scaleMatrix(scale.x, scale.y, 1.0f) * camera;
    }
    cameraA_ = camera;
    // Both camera slots start equal. Draws pick one through the kCameraA state bit.
    cameraB_ = camera;
}

int TC_RENDER::beginFrame() {
    if (!open_ || inFrame_) {
        return -1;
    }
    // Lost and Restorable both leave inFrame_ false, so draws return 0 until a later beginFrame
    // succeeds.
    switch (deviceStatus()) {
        case DeviceStatus::Lost:
            return -1;
        case DeviceStatus::Restorable:
            resetDevice();
            return kFrameDeviceReset;
        case DeviceStatus::Ready:
            break;
    }
    // A resized or maximised window: the viewport and cameras follow it.
    if (!(wantedBackBufferSize() == backBufferSize_)) {
        resetDevice();
    }
    // Deferred texture work runs while no frame is open, before any draw of this frame can bind
    // those textures.
    performDeferredTextureWork();
    // Statistics cover a single frame.
    statistics_ = {};
    inFrame_ = true;
    recordFrameStart();
    return 1;
}

// Every frame starts from the initial state and no texture, stated in full:
// a frame then records the same commands whenever it draws the same picture,
// and can be submitted on its own whatever the device did in between.
void TC_RENDER::recordFrameStart() {
    frame_.start(clearColor_);
    currentState_ = RenderState::kInitial;
    currentTexture_ = nullptr;
    boundTexture_ = nullptr;
    frame_.applyState(~RenderState::kInitial, RenderState::kInitial);
    frame_.bindTexture(nullptr);
}

// Returns 0 for a presented, skipped or failed frame alike; only a call outside a frame gives -1.
int TC_RENDER::endFrame() {
    if (!inFrame_) {
        return -1;
    }
    flush();
    inFrame_ = false;
    lastFramePresented_ = false;
    // An identical frame submits nothing and leaves the device's last picture on screen.
    if (!forcePresent_ && frame_.sameAs(presentedFrame_)) {
        ++unchangedFrames_;
        return 0;
    }
    // When submission fails, presentedFrame_ and forcePresent_ stay as they were, so the next
    // frame is compared with the last real presentation.
    if (!submitFrame(frame_)) {
        return 0;
    }
    lastFramePresented_ = true;
    devicePresent();
    // After the swap, frame_ holds the older record, and the next recordFrameStart starts it
    // again.
    std::swap(frame_, presentedFrame_);
    forcePresent_ = false;
    unchangedFrames_ = 0;
    ++presentedFrames_;
    return 0;
}

double TC_RENDER::lastFrameOverdraw() const {
    // If the last frame was skipped or failed, its unpresented record is measured instead.
    return frameOverdraw(lastFramePresented_ ? presentedFrame_ : frame_, resolution_);
}

bool TC_RENDER::submitFrame(const FrameRecord& frame) {
    // Only a failed device begin gives false. Individual commands are submitted without checks.
    if (deviceBeginFrame(frame.clearColor()) != 1) {
        return false;
    }
    for (const FrameCommand& command : frame.commands()) {
        submitCommand(frame, command);
    }
    return true;
}

void TC_RENDER::submitCommand(const FrameRecord& frame, const FrameCommand& command) {
    switch (command.kind) {
        case FrameCommand::Kind::ApplyState:
            deviceApplyState(command.previousState, command.state);
            break;
        case FrameCommand::Kind::BindTexture:
            deviceBindTexture(command.texture);
            break;
        case FrameCommand::Kind::DrawBatch: {
            BatchSubmission batch;
            batch.primitive = command.primitive;
            batch.primitiveCount = command.primitiveCount;
            batch.vertices = frame.vertices(command);
            batch.vertexCount = command.count;
            batch.indices = frame.indices(command);
            batch.indexCount = command.indexCount;
            // The command's camera flag, taken from the state at flush time, chooses the camera.
            batch.camera = &camera(command.cameraA);
            deviceDrawBatch(batch);
            break;
        }
        case FrameCommand::Kind::DrawPoints: {
            PointSubmission points;
            points.points = frame.points(command);
            points.count = command.count;
            points.ringOffset = command.ringOffset;
            points.sprites = command.sprites;
            points.camera = &camera(command.cameraA);
            deviceDrawPoints(points);
            break;
        }
    }
}

void TC_RENDER::setObjectMatrix(const TS_TRANSFORM& transform) {
    // The matrix applies to every draw appended after it, so callers set it before each draw.
    objectMatrix_ = TAV::objectMatrix(transform.pivot, transform.rotation, transform.scale, transform.position);
}

int TC_RENDER::draw(const TS_VERTEX* vertices, int vertexCount, const uint16_t* indices, int indexCount,
                    TC_TEXTURE* texture, TS_RENDER_STATE state) {
    // Outside a frame a draw is dropped silently with 0. A malformed draw gives -1 and an error.
    if (!inFrame_) {
        return 0;
    }
    // An index count of 0 with null indices is allowed and draws unindexed.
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
    // Only accepted draws are counted.
    ++statistics_.drawCalls;
    statistics_.vertices += vertexCount;
    // A new batch starts on a batch-breaking state change, a different requested texture, or a
    // full batch. Two glyphs with the same texture and state therefore share one batch. The
    // texture is bound before the state is applied.
    if (RenderState::breaksBatch(currentState_, state) || texture != currentTexture_ ||
        !batch_.accepts(vertexCount, indexCount)) {
        flush();
        bindTexture(texture, state);
        applyState(state);
    }
    // The batch applies the current object matrix as it appends.
    batch_.append(vertices, vertexCount, indices, indexCount, objectMatrix_);
    return 1;
}

void TC_RENDER::flush() {
    // An empty batch records no command, so repeated flushes cost nothing.
    if (batch_.empty()) {
        return;
    }
    ++statistics_.flushes;
    const int primitive = RenderState::primitiveOf(currentState_);
    frame_.drawBatch(primitive, batch_.primitiveCount(primitive), batch_.vertices(), batch_.vertexCount(),
                     batch_.indexed() ? batch_.indices() : nullptr, batch_.indexCount(),
                     (currentState_ & RenderState::kCameraA) != 0);
    batch_.clear();
}

void TC_RENDER::bindTexture(TC_TEXTURE* texture, TS_RENDER_STATE state) {
    // The requested texture is kept even for untextured state, so draw compares requests, not what
    // was bound.
    currentTexture_ = texture;
    TC_TEXTURE* bound = (state & RenderState::kTextured) != 0 ? texture : nullptr;
    // A texture no longer registered is replaced by the default texture instead of being bound.
    if (bound != nullptr && !textures_.contains(bound)) {
        reportError("Render: a released texture was drawn; the default texture stands in");
        bound = defaultTexture_;
    }
    if (bound != nullptr) {
        uploadWaitingTexture(*bound);
    }
    ++statistics_.textureBinds;
    boundTexture_ = bound;
    frame_.bindTexture(bound);
}

void TC_RENDER::applyState(TS_RENDER_STATE state) {
    // An unchanged state records no command.
    if (!RenderState::breaksBatch(currentState_, state)) {
        return;
    }
    ++statistics_.stateChanges;
    frame_.applyState(currentState_, state);
    currentState_ = state;
}

int TC_RENDER::drawPoints(const TS_RENDER_POINT* first, TC_TEXTURE* texture, TS_RENDER_STATE state) {
    if (!inFrame_) {
        return 0;
    }
    ++statistics_.drawCalls;
    // Points always flush and rebind, so they never join a triangle batch. An empty list still
    // returns 1.
    flush();
    bindTexture(texture, state);
    applyState(state);
    const bool sprites = RenderState::primitiveOf(state) == static_cast<int>(RenderState::Primitive::PointSprites);
    int grouped = 0;
    // The points form a list linked through next. Full groups are sent as they fill, and the
    // remainder is sent after the loop: two and a half groups' worth gives three submissions.
    for (const TS_RENDER_POINT* point = first; point != nullptr; point = point->next) {
        ++statistics_.vertices;
        // Positions are transformed by the object matrix here, before recording.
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
    frame_.drawPoints(pointGroup_.data(), count, pointRingPosition_, sprites,
                      (currentState_ & RenderState::kCameraA) != 0);
    // A partial group still advances a whole slot. The position wraps to 0 once it reaches the
    // ring's capacity.
    pointRingPosition_ += kPointGroupSize;
    if (pointRingPosition_ >= kPointRingCapacity) {
        pointRingPosition_ = 0;
    }
}

int TC_RENDER::readBackBuffer(std::vector<uint8_t>& rgbaTopDown, TS_POINT& size) {
    if (!open_) {
        return -1;
    }
    // Within a frame, the commands so far are submitted without presenting, so the back buffer
    // shows the frame up to this point.
    if (inFrame_) {
        flush();
        if (!submitFrame(frame_)) {
            return -1;
        }
    }
    return deviceReadBackBuffer(rgbaTopDown, size);
}

int TC_RENDER::saveScreenshot(const std::string& path) {
    std::vector<uint8_t> pixels;
    TS_POINT size;
    // Both failures report an error and return -1; a failure to read leaves nothing to write.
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
