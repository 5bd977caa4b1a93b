// GuiTexture: a texture a control names at construction and holds between
// acquireResources and releaseResources. A name the repository does not
// know gives the renderer's default texture. Plus the quad set-up, size,
// hit area and release, and the mouse-button queries the controls share.
#pragma once

#include <memory>
#include <string>

#include "engine/gui/controls/tc_hit_area.h"
#include "engine/render/g_sprite.h"
#include "engine/render/tc_mesh.h"
#include "engine/runtime/ts_point.h"

namespace TAV {

// Controls draw like sprites: textured and alpha-blended.
inline constexpr TS_RENDER_STATE kGuiRenderState = kSpriteRenderState;

class GuiTexture {
public:
    GuiTexture() = default;
    explicit GuiTexture(std::string resourceName) : name(std::move(resourceName)) {}
    GuiTexture(const GuiTexture&) = delete;
    GuiTexture& operator=(const GuiTexture&) = delete;
    ~GuiTexture() { release(); }

    // Takes one reference the first time; later calls keep the one held.
    TC_TEXTURE* acquire();
    // Takes the texture reference and hands it to a built mesh; false while
    // the mesh is still to be built.
    bool rebindQuad(GuiTexture& texture, TC_MESH* mesh);
    // Hands the reference back; the texture becomes null.
    void release();
    // Held texture, else the renderer's default texture.
    TC_TEXTURE* texture() const;
    // Pixel size of texture(); (0, 0) without a renderer.
    TS_POINT size() const;

    std::string name;

private:
    TC_TEXTURE* held_ = nullptr;
};

// A quad of the texture, width x height, with its own transform under
// `parent`, anchored by the hot spot.
void buildQuad(TC_MESH& mesh, TC_TEXTURE* texture, float width, float height, TS_TRANSFORM* parent, int hotSpot);
// The same quad as a new mesh of the held texture.
std::unique_ptr<TC_MESH> makeQuadMesh(const GuiTexture& texture, float width, float height, TS_TRANSFORM* parent,
                                      int hotSpot);

// Size and texture of a quad that may not be built yet (zero and null then).
float builtWidth(const TC_MESH* mesh);
float builtHeight(const TC_MESH* mesh);
TC_TEXTURE* builtTexture(const TC_MESH* mesh);
// A rectangle as big as the built quad, following its transform.
TC_HIT_AREA quadHitArea(const TC_MESH& mesh);
// Takes the texture reference and hands it to a built mesh; false while
// the mesh is still to be built.
bool rebindQuad(GuiTexture& texture, TC_MESH* mesh);
// Hands the reference back; a built mesh shows the default texture meanwhile.
void releaseQuad(GuiTexture& texture, TC_MESH* mesh);

// The left mouse button went down or up this frame.
bool leftButtonPressed();
bool leftButtonReleased();

}  // namespace TAV
