// The quad arithmetic of TC_MESH: vertex layout, texture coordinates, hot
// spots and the one renderer call.
#include "engine/render/tc_mesh.h"

#include <cmath>

#include "engine/render/tc_render.h"
#include "engine/runtime/hot_spot.h"

namespace TAV {

namespace {

constexpr TS_COLOR kOpaqueWhite{0xFFFFFFFFu};

// The anchor's coordinate along one axis: start, middle or end of `length`.
float anchorAlong(int third, float length) {
    // The third 0, 1 or 2 gives the start, the middle or the end of the length. For example, third
    // 1 of a 64-pixel side gives 32.
    return length * static_cast<float>(third) / 2.0f;
}

}  // namespace

// Returns null while no renderer exists, because tcRENDER is then null.
TC_TEXTURE* rendererDefaultTexture() {
    return tcRENDER != nullptr ? tcRENDER->defaultTexture() : nullptr;
}

bool isDefaultTexture(const TC_TEXTURE* texture) {
    return texture == nullptr || texture == rendererDefaultTexture();
}

// Any vertices attached from outside are replaced by owned storage. The vertex count is set before
// setColor, so all four vertices get the colour. The indices point at the shared constant
// kQuadIndices table, not at a copy.
void TC_MESH::makeQuad() {
    ownedVertices_.assign(kQuadVertexCount, TS_VERTEX{});
    vertices_ = ownedVertices_.data();
    vertexCount_ = kQuadVertexCount;
    setColor(kOpaqueWhite);
    attachIndices(kQuadIndices.data(), kQuadIndexCount);
}

int TC_MESH::setRegion(TC_TEXTURE* texture, float width, float height, const TextureRegion* region,
                       TS_TRANSFORM* transform) {
    // Returns -1 before anything is changed, so the mesh keeps its old texture, size and
    // coordinates.
    if (texture == nullptr || region == nullptr) {
        return -1;
    }
    texture_ = texture;
    // A mesh that already has four or more vertices, including attached ones, is reused as it is.
    if (vertexCount_ < kQuadVertexCount) {
        makeQuad();
    }
    // Sizes are cut toward zero, so 31.7 x 20.2 becomes a 31 x 20 quad.
    resizeQuad(std::trunc(width), std::trunc(height));
    setQuadCoordinates(*region);
    setColor(kOpaqueWhite);
    // A given transform replaces and frees any owned one. Without one, whatever transform the mesh
    // already has is kept.
    if (transform != nullptr) {
        shareTransform(transform);
    } else if (transform_ == nullptr) {
        ownTransform();
    }
    return 1;
}

void TC_MESH::selectCell(int columns, int rows, int cellIndex) {
    // The guards keep the divisions below away from zero. They also keep a cell from being chosen
    // on a mesh without a quad.
    if (columns < 1 || rows < 1 || cellIndex < 0 || vertexCount_ < kQuadVertexCount) {
        return;
    }
    // Cells are counted row by row. With 4 columns, index 6 is column 2 of row 1.
    const float column = static_cast<float>(cellIndex % columns);
    const float row = static_cast<float>(cellIndex / columns);
    TextureRegion cell = region_;
    if (region_.rotated) {
        // Turned regions run along v for the screen's x and along u for its y.
        const float cellU = (region_.u1 - region_.u0) / static_cast<float>(rows);
        const float cellV = (region_.v1 - region_.v0) / static_cast<float>(columns);
        cell.u0 = region_.u0 + row * cellU;
        cell.u1 = cell.u0 + cellU;
        cell.v1 = region_.v1 - column * cellV;
        cell.v0 = cell.v1 - cellV;
    } else {
        // For example, with u running 0..1 over 4 columns, cellU is 0.25, so column 2 spans u
        // 0.5..0.75.
        const float cellU = (region_.u1 - region_.u0) / static_cast<float>(columns);
        const float cellV = (region_.v1 - region_.v0) / static_cast<float>(rows);
        cell.u0 = region_.u0 + column * cellU;
        cell.u1 = cell.u0 + cellU;
        cell.v0 = region_.v0 + row * cellV;
        cell.v1 = cell.v0 + cellV;
    }
    // setQuadCoordinates stores the cell as region_. Restoring the whole region afterwards makes
    // the next selectCell divide the whole region, not the last cell.
    const TextureRegion whole = region_;
    setQuadCoordinates(cell);
    region_ = whole;
}

void TC_MESH::fitCoordinatesToSize() {
    // Without a renderer the size is zero and nothing changes.
    const TS_POINT size = tcRENDER != nullptr ? tcRENDER->textureSize(texture_) : TS_POINT{};
    if (size.x <= 0 || size.y <= 0 || vertexCount_ < kQuadVertexCount) {
        return;
    }
    TextureRegion fitted = region_;
    // For example, a region with u 0..1, a quad 64 pixels wide and a texture 256 wide gives u1 =
    // 0.25.
    fitted.u1 = region_.u0 + (region_.u1 - region_.u0) * quadWidth() / static_cast<float>(size.x);
    fitted.v1 = region_.v0 + (region_.v1 - region_.v0) * quadHeight() / static_cast<float>(size.y);
    setQuadCoordinates(fitted);
}

void TC_MESH::setHotSpot(int hotSpot, float dx, float dy) {
    if (!isValidHotSpot(hotSpot) || transform_ == nullptr) {
        return;
    }
    // The pivot is replaced, not offset. A column value of 1 on a 64-pixel quad with dx 3 gives
    // pivot.x 35.
    transform_->pivot.x = anchorAlong(hotSpotColumn(hotSpot), quadWidth()) + dx;
    transform_->pivot.y = anchorAlong(hotSpotRow(hotSpot), quadHeight()) + dy;
}

TS_COLOR TC_MESH::color() const {
    // The first vertex stands for all of them, because setColor paints every vertex alike.
    return vertexCount_ > 0 ? vertices_[0].color : kOpaqueWhite;
}

void TC_MESH::setColor(TS_COLOR color) {
    for (int i = 0; i < vertexCount_; ++i) {
        vertices_[i].color = color;
    }
}

// region_ is not updated here. A later setQuadCoordinates or selectCell therefore discards the
// shift.
void TC_MESH::shiftTextureCoordinates(float du, float dv) {
    for (int i = 0; i < vertexCount_; ++i) {
        vertices_[i].u += du;
        vertices_[i].v += dv;
    }
}

void TC_MESH::attachVertices(TS_VERTEX* vertices, int count) {
    // Attaching frees the owned quad storage. A null array gives a count of 0 whatever count says.
    ownedVertices_.clear();
    vertices_ = vertices;
    vertexCount_ = vertices != nullptr ? count : 0;
}

void TC_MESH::attachIndices(const uint16_t* indices, int count) {
    indices_ = indices;
    indexCount_ = indices != nullptr ? count : 0;
}

// Only the geometry is detached: the texture, the render state and the transform stay.
void TC_MESH::clear() {
    attachVertices(nullptr, 0);
    attachIndices(nullptr, 0);
}

void TC_MESH::resizeQuad(float width, float height) {
    if (vertexCount_ < kQuadVertexCount) {
        return;
    }
    // Vertex 0 at the origin and vertex 2 at the far corner are the two that quadWidth and
    // quadHeight read.
    vertices_[0].position = {0.0f, 0.0f, 0.0f};
    vertices_[1].position = {width, 0.0f, 0.0f};
    vertices_[2].position = {width, height, 0.0f};
    vertices_[3].position = {0.0f, height, 0.0f};
}

void TC_MESH::setQuadCoordinates(const TextureRegion& region) {
    // The region is kept even when there is no quad to take it.
    region_ = region;
    if (vertexCount_ < kQuadVertexCount) {
        return;
    }
    // Unturned, the corners get (u0,v0), (u1,v0), (u1,v1) and (u0,v1), in the same order as
    // resizeQuad's positions.
    const float us[kQuadVertexCount] = {region.u0, region.u1, region.u1, region.u0};
    const float vs[kQuadVertexCount] = {region.v0, region.v0, region.v1, region.v1};
    // A turned region: each corner takes the coordinates of the corner before it.
    const int turn = region.rotated ? kQuadVertexCount - 1 : 0;
    // Turned, vertex 0 gets (u0,v1) and vertex 1 gets (u0,v0).
    for (int i = 0; i < kQuadVertexCount; ++i) {
        const int source = (i + turn) % kQuadVertexCount;
        vertices_[i].u = us[source];
        vertices_[i].v = vs[source];
    }
}

float TC_MESH::quadWidth() const {
    return vertexCount_ >= kQuadVertexCount ? vertices_[2].position.x - vertices_[0].position.x : 0.0f;
}

float TC_MESH::quadHeight() const {
    return vertexCount_ >= kQuadVertexCount ? vertices_[2].position.y - vertices_[0].position.y : 0.0f;
}

int TC_MESH::drawGlyph(float x, float y, float width, float height, const TextureRegion& region) {
    if (transform_ == nullptr) {
        ownTransform();
    }
    if (vertexCount_ < kQuadVertexCount) {
        makeQuad();
    }
    resizeQuad(width, height);
    setQuadCoordinates(region);
    // The pivot is cleared so that a hot spot cannot shift the glyph. Position is overwritten,
    // while rotation and scale stay; this is how the transform's scale scales text.
    transform_->pivot = {};
    transform_->setPosition(x, y);
    return drawMesh();
}

int TC_MESH::drawMesh() const {
    if (tcRENDER == nullptr || vertexCount_ <= 0) {
        return 0;
    }
    // A mesh without a transform is drawn with a default TS_TRANSFORM.
    tcRENDER->setObjectMatrix(transform_ != nullptr ? transform_->world() : TS_TRANSFORM{});
    TC_TEXTURE* texture = texture_ != nullptr ? texture_ : tcRENDER->defaultTexture();
    // The result is the renderer's, which is 0 outside a frame.
    return tcRENDER->draw(vertices_, vertexCount_, indices_, indexCount_, texture, renderState_);
}

void TC_MESH::shareTransform(TS_TRANSFORM* transform) {
    // Resetting frees the owned transform, so pointers taken from it earlier no longer refer to a
    // live object.
    ownedTransform_.reset();
    transform_ = transform;
}

void TC_MESH::ownTransform(const TS_TRANSFORM& initial) {
    // Any earlier owned transform is freed when it is replaced.
    ownedTransform_ = std::make_unique<TS_TRANSFORM>(initial);
    transform_ = ownedTransform_.get();
}

}  // namespace TAV
