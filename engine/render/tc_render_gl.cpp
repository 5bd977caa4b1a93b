// The OpenGL render device: what each batching step means in GL calls.
#include "engine/render/tc_render_gl.h"

#include <cstring>
#include <string>

#include "engine/runtime/platform.h"
#include "engine/render/gl_api.h"
#include "engine/render/image_codec.h"
#include "engine/runtime/hooks.h"

namespace TAV {

namespace {

// GL_EXT_texture_filter_anisotropic / GL_ARB_texture_filter_anisotropic.
constexpr GLenum kTextureMaxAnisotropy = 0x84FE;
constexpr GLenum kMaxTextureMaxAnisotropy = 0x84FF;

// Scans the extension list one name at a time, as a core-profile context offers no single
// extension string.
bool anisotropicFilteringOffered() {
    GLint extensionCount = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensionCount);
    for (GLint i = 0; i < extensionCount; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (std::strcmp(name, "GL_EXT_texture_filter_anisotropic") == 0 ||
            std::strcmp(name, "GL_ARB_texture_filter_anisotropic") == 0) {
            return true;
        }
    }
    return false;
}

// Both point primitives draw as GL points; sprites differ only in the shader flag that
// setDrawUniforms passes.
GLenum glPrimitive(int primitive) {
    switch (static_cast<RenderState::Primitive>(primitive)) {
        case RenderState::Primitive::LineList:
            return GL_LINES;
        case RenderState::Primitive::TriangleList:
            return GL_TRIANGLES;
        case RenderState::Primitive::PointList:
        case RenderState::Primitive::PointSprites:
            break;
    }
    return GL_POINTS;
}

int verticesPerPrimitive(int primitive) {
    switch (static_cast<RenderState::Primitive>(primitive)) {
        case RenderState::Primitive::LineList:
            return 2;
        case RenderState::Primitive::TriangleList:
            return 3;
        case RenderState::Primitive::PointList:
        case RenderState::Primitive::PointSprites:
            break;
    }
    return 1;
}

void setEnabled(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

// Attribute offsets are passed as pointers into the bound buffer, as glVertexAttribPointer
// expects.
const void* byteOffset(size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

}  // namespace

TC_RENDER_GL::TC_RENDER_GL() = default;

TC_RENDER_GL::~TC_RENDER_GL() {
    shutdown();
}

int TC_RENDER_GL::deviceOpen() {
    std::string error;
    // On failure nothing has been created yet, so the device returns without closing.
    if (buildBatchProgram(program_, error) != 1) {
        reportError("Render: the batch shaders do not build: " + error);
        return -1;
    }
    // The largest texture side the driver takes.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    if (anisotropicFilteringOffered()) {
        glGetFloatv(kMaxTextureMaxAnisotropy, &maxAnisotropy_);
    }
    createBuffers();
    // One sampler on unit 0 carries filtering and addressing for every texture, so
    // deviceApplyState sets them once per state rather than per texture.
    glGenSamplers(1, &sampler_);
    glBindSampler(0, sampler_);
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(program_.program);
    glUniform1i(program_.textureLocation, 0);
    // Lets the vertex shader set each point's size from its attribute.
    glEnable(GL_PROGRAM_POINT_SIZE);
    // Triangles of either winding are drawn.
    glDisable(GL_CULL_FACE);
    // Draws at equal depth pass, so a later draw at the same z still lands over an earlier one.
    glDepthFunc(GL_LEQUAL);
    // Picks up any error raised by the calls above; deviceClose then releases what was made.
    const GLenum status = glGetError();
    if (status != GL_NO_ERROR) {
        reportError("Render: OpenGL failed while opening the device (error " + std::to_string(status) + ")");
        deviceClose();
        return -1;
    }
    return 1;
}

void TC_RENDER_GL::createBuffers() {
    glGenVertexArrays(1, &batchArray_);
    glGenBuffers(1, &batchVertices_);
    glGenBuffers(1, &batchIndices_);
    glGenVertexArrays(1, &pointArray_);
    glGenBuffers(1, &pointVertices_);
    describeBatchLayout();
    describePointLayout();
    glBindVertexArray(0);
    // Attributes a layout leaves out read these constants instead.
    glVertexAttrib2f(kAttributeTexCoord, 0.0f, 0.0f);
    glVertexAttrib1f(kAttributePointSize, 1.0f);
}

void TC_RENDER_GL::describeBatchLayout() {
    // The element-array binding below is stored in this vertex array, so binding batchArray_ later
    // also restores batchIndices_.
    glBindVertexArray(batchArray_);
    glBindBuffer(GL_ARRAY_BUFFER, batchVertices_);
    // Storage for the full capacity is reserved once; each draw only writes its part.
    glBufferData(GL_ARRAY_BUFFER, kBatchVertexCapacity * sizeof(TS_VERTEX), nullptr, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batchIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, kBatchIndexCapacity * sizeof(uint16_t), nullptr, GL_STREAM_DRAW);
    constexpr GLsizei stride = sizeof(TS_VERTEX);
    glEnableVertexAttribArray(kAttributePosition);
    glVertexAttribPointer(kAttributePosition, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(TS_VERTEX, position)));
    // TS_COLOR lies in memory as B, G, R, A: GL_BGRA reads it as it is.
    glEnableVertexAttribArray(kAttributeColor);
    glVertexAttribPointer(kAttributeColor, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          byteOffset(offsetof(TS_VERTEX, color)));
    glEnableVertexAttribArray(kAttributeTexCoord);
    glVertexAttribPointer(kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(TS_VERTEX, u)));
}

void TC_RENDER_GL::describePointLayout() {
    glBindVertexArray(pointArray_);
    // The point buffer holds the whole ring, kPointRingCapacity points.
    glBindBuffer(GL_ARRAY_BUFFER, pointVertices_);
    glBufferData(GL_ARRAY_BUFFER, kPointRingCapacity * sizeof(TS_POINT_VERTEX), nullptr, GL_STREAM_DRAW);
    constexpr GLsizei stride = sizeof(TS_POINT_VERTEX);
    glEnableVertexAttribArray(kAttributePosition);
    glVertexAttribPointer(kAttributePosition, 3, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(offsetof(TS_POINT_VERTEX, position)));
    glEnableVertexAttribArray(kAttributePointSize);
    glVertexAttribPointer(kAttributePointSize, 1, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(offsetof(TS_POINT_VERTEX, size)));
    glEnableVertexAttribArray(kAttributeColor);
    glVertexAttribPointer(kAttributeColor, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          byteOffset(offsetof(TS_POINT_VERTEX, color)));
}

void TC_RENDER_GL::deviceClose() {
    glBindVertexArray(0);
    const GLuint buffers[] = {batchVertices_, batchIndices_, pointVertices_};
    glDeleteBuffers(3, buffers);
    const GLuint arrays[] = {batchArray_, pointArray_};
    glDeleteVertexArrays(2, arrays);
    glDeleteSamplers(1, &sampler_);
    destroyBatchProgram(program_);
    // Zeroed handles leave no stale names once the objects are deleted.
    batchArray_ = batchVertices_ = batchIndices_ = pointArray_ = pointVertices_ = sampler_ = 0;
}

TS_POINT TC_RENDER_GL::deviceBackBufferSize(TS_POINT requested) {
    const TS_POINT drawable = platform::current().drawableSize();
    // The drawable size reported by the platform wins; the requested size is used only when either
    // side is 0.
    return drawable.x > 0 && drawable.y > 0 ? drawable : requested;
}

void TC_RENDER_GL::deviceReset(TS_POINT backBuffer) {
    // Remembered for deviceReadBackBuffer, which reads exactly this area.
    backBuffer_ = backBuffer;
    glViewport(0, 0, backBuffer.x, backBuffer.y);
}

int TC_RENDER_GL::deviceBeginFrame(TS_COLOR clearColor) {
    constexpr float kChannelScale = 1.0f / 255.0f;
    glClearColor(clearColor.r() * kChannelScale, clearColor.g() * kChannelScale, clearColor.b() * kChannelScale,
                 clearColor.a() * kChannelScale);
    glClearDepth(1.0);
    // glClear leaves depth untouched while the depth mask is off, so it is turned on before
    // clearing.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return 1;
}

void TC_RENDER_GL::devicePresent() {
    platform::current().swapBuffers();
}

void TC_RENDER_GL::deviceApplyState(TS_RENDER_STATE previous, TS_RENDER_STATE next) {
    // XOR keeps only the bits that differ, so unchanged groups cost no GL calls.
    const TS_RENDER_STATE changed = previous ^ next;
    if ((changed & (RenderState::kOpaque | RenderState::kAlphaBlend)) != 0) {
        setEnabled(GL_BLEND, RenderState::blendingOn(next));
    }
    if ((changed & RenderState::kAdditive) != 0) {
        glBlendFunc(GL_SRC_ALPHA, (next & RenderState::kAdditive) != 0 ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
    if ((changed & RenderState::kDepthTest) != 0) {
        setEnabled(GL_DEPTH_TEST, (next & RenderState::kDepthTest) != 0);
    }
    if ((changed & RenderState::kFilterMask) != 0) {
        applyFilter(next);
    }
    // Addressing and antialiasing are set on every call, changed or not.
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, (next & RenderState::kWrapU) != 0 ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, (next & RenderState::kWrapV) != 0 ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    const bool antialias = (next & RenderState::kAntialias) != 0;
    setEnabled(GL_MULTISAMPLE, antialias);
    setEnabled(GL_LINE_SMOOTH, antialias);
}

// Textures have a single level, so no mip filtering.
void TC_RENDER_GL::applyFilter(TS_RENDER_STATE state) {
    const RenderState::TextureFilter filter = RenderState::filterOf(state);
    // Any filter other than Point samples linearly; Anisotropic additionally raises the anisotropy
    // below.
    const GLint mode = filter == RenderState::TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, mode);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, mode);
    // maxAnisotropy_ is queried only when the extension is offered; setting 1 for other filters
    // turns anisotropy off again after an anisotropic state.
    if (maxAnisotropy_ > 1.0f) {
        const bool anisotropic = filter == RenderState::TextureFilter::Anisotropic;
        glSamplerParameterf(sampler_, kTextureMaxAnisotropy, anisotropic ? maxAnisotropy_ : 1.0f);
    }
}

void TC_RENDER_GL::deviceBindTexture(const TC_TEXTURE* texture) {
    // A texture without a device handle binds 0, which draws untextured.
    boundTexture_ = texture != nullptr ? texture->deviceHandle() : 0;
    glBindTexture(GL_TEXTURE_2D, boundTexture_);
}

void TC_RENDER_GL::setDrawUniforms(const TS_MATRIX4& camera, bool pointSprite) {
    glUniformMatrix4fv(program_.cameraLocation, 1, GL_FALSE, camera.m);
    // Sampling follows what is actually bound, so a batch without a texture is never sampled.
    glUniform1i(program_.texturedLocation, boundTexture_ != 0 ? 1 : 0);
    glUniform1i(program_.pointSpriteLocation, pointSprite ? 1 : 0);
}

void TC_RENDER_GL::deviceDrawBatch(const BatchSubmission& batch) {
    // Example: 7 unindexed triangle-list vertices give primitiveCount 2, so 6 elements are drawn
    // and the seventh vertex is skipped.
    const GLsizei elementCount = batch.primitiveCount * verticesPerPrimitive(batch.primitive);
    // Primitive values from kFirstEmptyPrimitive up, and batches with nothing whole to draw, make
    // no GL calls.
    if (batch.primitive >= RenderState::kFirstEmptyPrimitive || elementCount == 0) {
        return;
    }
    setDrawUniforms(*batch.camera, batch.primitive == static_cast<int>(RenderState::Primitive::PointSprites));
    glBindVertexArray(batchArray_);
    glBindBuffer(GL_ARRAY_BUFFER, batchVertices_);
    // Orphaning the buffer lets the driver keep drawing the previous batch
    // from the old storage instead of waiting for it.
    glBufferData(GL_ARRAY_BUFFER, kBatchVertexCapacity * sizeof(TS_VERTEX), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, batch.vertexCount * sizeof(TS_VERTEX), batch.vertices);
    const GLenum mode = glPrimitive(batch.primitive);
    if (batch.indices != nullptr) {
        // The index buffer is orphaned and refilled the same way, through the binding kept in
        // batchArray_.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, kBatchIndexCapacity * sizeof(uint16_t), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, batch.indexCount * sizeof(uint16_t), batch.indices);
        glDrawElements(mode, elementCount, GL_UNSIGNED_SHORT, nullptr);
    } else {
        glDrawArrays(mode, 0, elementCount);
    }
}

void TC_RENDER_GL::deviceDrawPoints(const PointSubmission& points) {
    setDrawUniforms(*points.camera, points.sprites);
    glBindVertexArray(pointArray_);
    glBindBuffer(GL_ARRAY_BUFFER, pointVertices_);
    // Only the first group of the ring orphans the buffer; later groups write behind it, leaving
    // points already queued for drawing untouched.
    if (points.ringOffset == 0) {
        glBufferData(GL_ARRAY_BUFFER, kPointRingCapacity * sizeof(TS_POINT_VERTEX), nullptr, GL_STREAM_DRAW);
    }
    // Offsets are in points, so they are scaled by the vertex size into bytes.
    glBufferSubData(GL_ARRAY_BUFFER, points.ringOffset * sizeof(TS_POINT_VERTEX),
                    points.count * sizeof(TS_POINT_VERTEX), points.points);
    glDrawArrays(GL_POINTS, points.ringOffset, points.count);
}

void TC_RENDER_GL::deviceUploadTexture(TC_TEXTURE& texture, const std::vector<uint8_t>& rgba) {
    GLuint name = texture.deviceHandle();
    // The device object is made on first upload; later uploads replace the pixels of the same
    // name.
    if (name == 0) {
        glGenTextures(1, &name);
        texture.setDeviceHandle(name);
    }
    glBindTexture(GL_TEXTURE_2D, name);
    // A single level makes the texture complete without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // Rows are tightly packed, so no row padding is assumed; rgba must hold width * height * 4
    // bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const TS_POINT size = texture.size();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // An upload may come between draws: the batch keeps its texture.
    glBindTexture(GL_TEXTURE_2D, boundTexture_);
}

void TC_RENDER_GL::deviceDestroyTexture(TC_TEXTURE& texture) {
    const GLuint name = texture.deviceHandle();
    // A texture never uploaded has no device object to delete.
    if (name == 0) {
        return;
    }
    glDeleteTextures(1, &name);
    texture.setDeviceHandle(0);
    // Forgetting the name keeps a later upload's rebind and the textured flag off the deleted
    // texture.
    if (boundTexture_ == name) {
        boundTexture_ = 0;
    }
}

int TC_RENDER_GL::deviceReadBackBuffer(std::vector<uint8_t>& rgbaTopDown, TS_POINT& size) {
    size = backBuffer_;
    const size_t rowBytes = static_cast<size_t>(size.x) * kBytesPerPixel;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(size.y));
    // Packs rows with no padding, so each is exactly rowBytes long.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR) {
        return -1;
    }
    rgbaTopDown.resize(bottomUp.size());
    // GL returns rows bottom-up; example with size.y = 3: output row 0 takes source row 2, and row
    // 2 takes row 0.
    for (int row = 0; row < size.y; ++row) {
        const size_t source = static_cast<size_t>(size.y - 1 - row) * rowBytes;
        std::memcpy(rgbaTopDown.data() + static_cast<size_t>(row) * rowBytes, bottomUp.data() + source, rowBytes);
    }
    return 1;
}

}  // namespace TAV
