// TC_RENDER: the engine's render device. A batching renderer of textured,
// coloured triangles, lines and point sprites in pixel coordinates: (x, y, 0)
// lands on pixel (x, y), origin top left, positive z nearer and larger.
//
// How drawing works. A drawable sets the object matrix (from its transform),
// then hands over vertices, 16-bit indices, a texture and a TS_RENDER_STATE.
// The vertices are placed by the object matrix on the CPU and appended to one
// batch. The batch is sent to the device (a flush) only when
//   - the texture differs from the batch's texture,
//   - the state differs in bits 0-17 (bit 18 alone never breaks a batch),
//   - the batch would exceed kBatchVertexCapacity vertices or
//     kBatchIndexCapacity indices,
//   - a draw switches between indexed and unindexed,
//   - points are drawn, or the frame ends.
// Drawables that share a texture atlas and a state therefore cost one flush.
//
// This class is that batching core and the texture registry; what a device
// does with a flushed batch is up to its implementation: the OpenGL device
// draws it, the recording device (headless tests and tools) keeps it.
//
// Frames that change nothing. A frame's device work (clear colour, states,
// textures with their contents, placed vertices) is recorded while it is
// drawn and handed to the device when the frame ends, and only when it
// differs from the frame last presented: a still screen is neither drawn nor
// presented again. forceNextPresent() (the window was exposed, resized,
// refocused) and a mode change present the next frame whatever it holds.
//
// Threads: drawing happens on the thread that called init (the render thread).
// Textures may be created, uploaded and released from any thread (the loading
// worker does); device work for them waits for the render thread's next
// beginFrame or for the texture's first use in a draw, whichever comes first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/frame_record.h"
#include "engine/render/tc_render_batch.h"
#include "engine/render/tc_texture.h"
#include "engine/render/tc_texture_registry.h"
#include "engine/render/ts_matrix.h"
#include "engine/render/ts_render_state.h"
#include "engine/render/ts_vertex.h"
#include "engine/runtime/ts_color.h"
#include "engine/runtime/ts_point.h"

namespace TAV {

class TC_WINDOW;
struct TS_TRANSFORM;

inline constexpr TS_COLOR kDefaultClearColor{0xFF444444u};
inline constexpr int kDefaultTextureSize = 16;
inline constexpr int kDefaultResolutionWidth = 1024;
inline constexpr int kDefaultResolutionHeight = 768;
inline constexpr float kFarPlaneDerived = 0.0f;

// beginFrame's result after the device had been lost and was just reset.
inline constexpr int kFrameDeviceReset = -110;

class TC_RENDER {
public:
    // Counters of the current frame, zeroed when a frame begins.
    struct Statistics {
        int drawCalls = 0;     // draw and drawPoints calls that were taken
        int flushes = 0;       // batches and point groups sent to the device
        int stateChanges = 0;  // states applied because bits 0-17 changed
        int textureBinds = 0;  // textures (or none) bound for a new batch
        int vertices = 0;      // vertices and points handed to draw and drawPoints
    };

    virtual ~TC_RENDER();
    TC_RENDER(const TC_RENDER&) = delete;
    TC_RENDER& operator=(const TC_RENDER&) = delete;

    // --- Device and frames -------------------------------------------------

    // Opens the device windowed at the default resolution
    // (kDefaultResolutionWidth by kDefaultResolutionHeight) and creates the
    // default texture.
    // The window is the platform's one window; the handle is not needed.
    // 1 on success; -1 when the device or the default texture cannot be made,
    // or the planes make no projection (near <= 0, far set but not beyond
    // near). A far plane of 0 means twice the eye's distance from the screen.
    int init(TC_WINDOW* window, float nearPlane, float farPlane);

    // Stores the mode and resets the device for it; nothing when unchanged.
    // Fullscreen with desktop resolution shows the picture on the whole
    // desktop, scaled to keep its proportions and centred.
    void setMode(int width, int height, bool fullscreen, bool desktopResolution);

    void setClearColor(TS_COLOR color) { clearColor_ = color; }
    TS_COLOR clearColor() const { return clearColor_; }

    // 1: drawing may proceed (statistics zeroed; the device clears the
    // target to the clear colour and the depth to 1 when the frame is
    // submitted); -1: not now (a frame is open, the device is not open or is
    // lost); -110: the device had been lost and was reset now (nothing is
    // drawn this frame).
    int beginFrame();
    // -1 when no frame is open; else flushes and returns 0. The frame is
    // drawn and presented unless it equals the frame last presented.
    int endFrame();
    bool inFrame() const { return inFrame_; }

    // The next frame is drawn and presented even when it changed nothing:
    // what is on screen may have been lost (exposed, resized, refocused).
    void forceNextPresent() { forcePresent_ = true; }
    // Frames ended in a row without being presented, because each equalled
    // the frame on screen; 0 after a presented frame.
    int unchangedFrames() const { return unchangedFrames_; }
    int64_t presentedFrames() const { return presentedFrames_; }
    // How many times the frame last ended covered the screen (see
    // frame_coverage.h).
    double lastFrameOverdraw() const;

    // --- Drawing -----------------------------------------------------------

    // The matrix every vertex position is multiplied by while it is batched:
    // Translate(position) * Rotate(x, then y, then z) * Scale * Translate(-pivot).
    void setObjectMatrix(const TS_TRANSFORM& transform);
    void setObjectMatrix(const TS_MATRIX4& matrix) { objectMatrix_ = matrix; }
    const TS_MATRIX4& objectMatrix() const { return objectMatrix_; }

    // Appends a mesh to the batch. Without indices the vertices are drawn in
    // order. `texture` is bound only when the state has RenderState::kTextured.
    // 1 appended; 0 ignored (no frame open); -1 refused with lastError set
    // (no vertices, more than one batch holds, an index outside the mesh).
    int draw(const TS_VERTEX* vertices, int vertexCount, const uint16_t* indices, int indexCount, TC_TEXTURE* texture,
             TS_RENDER_STATE state);

    // Flushes the batch, applies the state, binds the texture, then streams
    // the list's points (placed by the object matrix) through the point ring
    // in groups of kPointGroupSize. RenderState::Primitive::PointSprites draws
    // textured squares of each point's size; any other primitive plain points.
    // 1 drawn; 0 ignored (no frame open).
    int drawPoints(const TS_RENDER_POINT* first, TC_TEXTURE* texture, TS_RENDER_STATE state);

    // --- Textures ----------------------------------------------------------

    // A registered texture of that size, 32-bit with alpha, contents
    // undefined until uploaded; null for an empty or oversized request.
    TC_TEXTURE* createTexture(int width, int height);
    // Decodes a picture (any format the decoder recognises from its bytes) at
    // once; `name` only labels errors. An undecodable picture gives the
    // default texture (null, with an error, before init has made it).
    TC_TEXTURE* loadTextureFromMemory(std::span<const uint8_t> bytes, const std::string& name);
    // Copies width * height pixels, rows top-down and tightly packed. 1 done;
    // -1 for null, an unregistered texture or too few pixels.
    int uploadTexture(TC_TEXTURE* texture, std::span<const TS_COLOR> pixels);
    // 1 released; -1 for null, the default texture or a texture not (or no
    // longer) registered.
    int releaseTexture(TC_TEXTURE* texture);
    // (0, 0) for null.
    TS_POINT textureSize(const TC_TEXTURE* texture) const;
    TC_TEXTURE* defaultTexture() const { return defaultTexture_; }
    bool isRegistered(const TC_TEXTURE* texture) const { return textures_.contains(texture); }
    int textureCount() const { return textures_.count(); }

    // --- Read back ---------------------------------------------------------

    // The back buffer as RGBA rows top-down. 1 done; -1 when the device
    // draws nothing (recording) or cannot read. Call inside a frame, after
    // drawing: what the frame recorded so far is drawn first.
    int readBackBuffer(std::vector<uint8_t>& rgbaTopDown, TS_POINT& size);
    // The back buffer as a PNG file; 1 written, -1 otherwise.
    int saveScreenshot(const std::string& path);

    // --- Inspection ----------------------------------------------------------

    const Statistics& statistics() const { return statistics_; }
    TS_RENDER_STATE currentState() const { return currentState_; }
    const TC_TEXTURE* currentTexture() const { return currentTexture_; }
    TS_POINT resolution() const { return resolution_; }
    TS_POINT backBufferSize() const { return backBufferSize_; }
    bool fullscreen() const { return fullscreen_; }
    bool desktopResolution() const { return desktopResolution_; }
    // Camera A (state bit 17 set) or B: view, projection and aspect correction
    // in one matrix, from world pixels to clip space.
    const TS_MATRIX4& camera(bool cameraA) const { return cameraA ? cameraA_ : cameraB_; }
    int pointRingPosition() const { return pointRingPosition_; }

protected:
    enum class DeviceStatus { Ready, Lost, Restorable };

    // A flushed batch, ready for the device.
    struct BatchSubmission {
        int primitive = 0;  // bits 12-14 of the state
        int primitiveCount = 0;
        const TS_VERTEX* vertices = nullptr;
        int vertexCount = 0;
        const uint16_t* indices = nullptr;  // null when drawn straight from the vertices
        int indexCount = 0;
        const TS_MATRIX4* camera = nullptr;
    };

    // A group of points for the ring, at ring position `ringOffset`.
    struct PointSubmission {
        const TS_POINT_VERTEX* points = nullptr;
        int count = 0;
        int ringOffset = 0;
        bool sprites = false;
        const TS_MATRIX4* camera = nullptr;
    };

    TC_RENDER();

    // What a device implements. All are called on the render thread.
    // Opens the device: 1, or -1 when it cannot draw.
    virtual int deviceOpen() = 0;
    virtual void deviceClose() = 0;
    virtual DeviceStatus deviceStatus() { return DeviceStatus::Ready; }
    // The back buffer's size for a mode whose picture is `requested` pixels.
    virtual TS_POINT deviceBackBufferSize(TS_POINT requested) = 0;
    // After the mode changed: viewport, fixed states, buffers rewound.
    virtual void deviceReset(TS_POINT backBuffer) = 0;
    // Clears colour and depth: 1, 0 (refused) or -1 (failed).
    virtual int deviceBeginFrame(TS_COLOR clearColor) = 0;
    virtual void devicePresent() = 0;
    // Sets what changed between the states (all of it after a reset), and
    // always the addressing (bits 15, 16) and antialiasing (bit 18).
    virtual void deviceApplyState(TS_RENDER_STATE previous, TS_RENDER_STATE next) = 0;
    // Binds a texture, or none (null).
    virtual void deviceBindTexture(const TC_TEXTURE* texture) = 0;
    virtual void deviceDrawBatch(const BatchSubmission& batch) = 0;
    virtual void deviceDrawPoints(const PointSubmission& points) = 0;
    // Gives the texture its device object if it has none, then its pixels.
    virtual void deviceUploadTexture(TC_TEXTURE& texture, const std::vector<uint8_t>& rgba) = 0;
    virtual void deviceDestroyTexture(TC_TEXTURE& texture) = 0;
    // The largest width or height the device takes.
    virtual int deviceMaxTextureSize() const = 0;
    virtual int deviceReadBackBuffer(std::vector<uint8_t>& rgbaTopDown, TS_POINT& size) = 0;

    // The device's destructor calls this while its own objects still exist.
    void shutdown();

private:
    void resetDevice();
    TS_POINT wantedBackBufferSize();
    void rebuildCameras();
    void flush();
    void bindTexture(TC_TEXTURE* texture, TS_RENDER_STATE state);
    void applyState(TS_RENDER_STATE state);
    void submitPointGroup(int count, bool sprites);
    void recordFrameStart();
    bool submitFrame(const FrameRecord& frame);
    void submitCommand(const FrameRecord& frame, const FrameCommand& command);
    void sendPixels(TC_TEXTURE& texture, const std::vector<uint8_t>& rgba);
    void destroyTexture(std::unique_ptr<TC_TEXTURE> texture);
    bool onRenderThread() const;
    void uploadWaitingTexture(TC_TEXTURE& texture);
    void performDeferredTextureWork();
    TC_TEXTURE* registerDecodedTexture(TS_POINT size, std::vector<uint8_t> rgba);

    Statistics statistics_;
    TS_RENDER_STATE currentState_ = RenderState::kInitial;
    TC_TEXTURE* currentTexture_ = nullptr;
    // What the device binds for the current batch: null when untextured.
    TC_TEXTURE* boundTexture_ = nullptr;
    TC_TEXTURE* defaultTexture_ = nullptr;
    bool open_ = false;
    bool inFrame_ = false;
    TS_COLOR clearColor_ = kDefaultClearColor;
    float nearPlane_ = 0.1f;
    float farPlane_ = kFarPlaneDerived;
    TC_TEXTURE_REGISTRY textures_;
    TS_MATRIX4 objectMatrix_;
    TS_MATRIX4 cameraA_;
    TS_MATRIX4 cameraB_;
    TC_RENDER_BATCH batch_;
    FrameRecord frame_;
    FrameRecord presentedFrame_;
    bool forcePresent_ = true;
    bool lastFramePresented_ = false;
    int unchangedFrames_ = 0;
    int64_t presentedFrames_ = 0;
    uint64_t lastContentVersion_ = 0;
    std::vector<TS_POINT_VERTEX> pointGroup_;
    int pointRingPosition_ = 0;
    TS_POINT resolution_{kDefaultResolutionWidth, kDefaultResolutionHeight};
    TS_POINT backBufferSize_{kDefaultResolutionWidth, kDefaultResolutionHeight};
    bool fullscreen_ = false;
    bool desktopResolution_ = false;
    std::thread::id renderThread_;
};

// The OpenGL device when the platform offers a GL context, else the recording
// device. Sets tcRENDER.
TC_RENDER* createRenderDevice();

// The render device start-up created (the constructor sets it; the
// destructor clears it when it still points at the device).
extern TC_RENDER* tcRENDER;

}  // namespace TAV
