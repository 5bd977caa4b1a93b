// TC_MESH: the engine's drawable primitive. A few vertices (a quad of four
// in every use), 16-bit indices, a texture, a render-state word and a
// transform that the mesh may own or borrow. Sprites, animations and text
// glyphs are all drawn through it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/tc_texture.h"
#include "engine/render/ts_render_state.h"
#include "engine/render/ts_vertex.h"
#include "engine/runtime/ts_color.h"
#include "engine/runtime/ts_transform.h"

namespace TAV {

// A normalised rectangle of a texture; `rotated` when the picture is stored
// turned by a quarter in its atlas.
struct TextureRegion {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
    bool rotated = false;
};

inline constexpr int kQuadVertexCount = 4;
inline constexpr int kQuadIndexCount = 6;
inline constexpr std::array<uint16_t, kQuadIndexCount> kQuadIndices{0, 1, 2, 0, 2, 3};

class TC_MESH {
public:
    TC_MESH() = default;
    ~TC_MESH() = default;
    TC_MESH(const TC_MESH&) = delete;
    TC_MESH& operator=(const TC_MESH&) = delete;

    // Four zeroed vertices, opaque white, with the quad indices attached.
    void makeQuad();
    // Binds the texture, sizes the quad (whole pixels), sets the region's
    // coordinates and white colours; without a transform the mesh makes and
    // owns a default one. -1 when the texture or the region is missing.
    int setRegion(TC_TEXTURE* texture, float width, float height, const TextureRegion* region,
                  TS_TRANSFORM* transform = nullptr);
    // Shows cell `cellIndex` of the region divided into columns x rows.
    void selectCell(int columns, int rows, int cellIndex);
    // The quad shows its own pixel size of the texture from the region's corner.
    void fitCoordinatesToSize();
    // The pivot goes to the hot spot's anchor of the quad plus (dx, dy).
    // Values outside 0..8 change nothing.
    void setHotSpot(int hotSpot, float dx = 0.0f, float dy = 0.0f);

    TS_COLOR color() const;
    void setColor(TS_COLOR color);
    void shiftTextureCoordinates(float du, float dv);

    // The mesh uses the caller's arrays, which must outlive it or be replaced.
    void attachVertices(TS_VERTEX* vertices, int count);
    void attachIndices(const uint16_t* indices, int count);
    void clear();

    // Vertex positions (0, 0), (w, 0), (w, h), (0, h); needs the quad.
    void resizeQuad(float width, float height);
    // Coordinates of the four corners from a region, turned when rotated.
    void setQuadCoordinates(const TextureRegion& region);
    // The quad's size read from its vertices; 0 without vertices.
    float quadWidth() const;
    float quadHeight() const;

    // One glyph of text: the quad takes the glyph's size and coordinates and
    // is drawn with its upper-left corner at (x, y) of the mesh's transform.
    int drawGlyph(float x, float y, float width, float height, const TextureRegion& region);
    // The world transform as object matrix, then one renderer draw. The
    // renderer's default texture stands in when the mesh has none.
    int drawMesh() const;

    const TS_VERTEX* vertices() const { return vertices_; }
    int vertexCount() const { return vertexCount_; }
    const uint16_t* indices() const { return indices_; }
    int indexCount() const { return indexCount_; }

    TC_TEXTURE* texture() const { return texture_; }
    void setMeshTexture(TC_TEXTURE* texture) { texture_ = texture; }
    TS_RENDER_STATE renderState() const { return renderState_; }
    void setRenderState(TS_RENDER_STATE state) { renderState_ = state; }

    TS_TRANSFORM* transform() const { return transform_; }
    bool ownsTransform() const { return ownedTransform_ != nullptr; }
    // Borrows the given transform (never freed by the mesh).
    void shareTransform(TS_TRANSFORM* transform);
    // Makes and owns a fresh transform, a copy of `initial`.
    void ownTransform(const TS_TRANSFORM& initial = {});

    const TextureRegion& region() const { return region_; }

private:
    std::vector<TS_VERTEX> ownedVertices_;
    TS_VERTEX* vertices_ = nullptr;
    int vertexCount_ = 0;
    const uint16_t* indices_ = nullptr;
    int indexCount_ = 0;
    TC_TEXTURE* texture_ = nullptr;
    TS_RENDER_STATE renderState_ = 0;
    std::unique_ptr<TS_TRANSFORM> ownedTransform_;
    TS_TRANSFORM* transform_ = nullptr;
    TextureRegion region_;
};

// The renderer's default texture; null before a device exists.
TC_TEXTURE* rendererDefaultTexture();
// True for null and for the renderer's default texture.
bool isDefaultTexture(const TC_TEXTURE* texture);

}  // namespace TAV
