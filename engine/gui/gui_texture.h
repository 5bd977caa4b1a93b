// GuiTexture: a texture a control names at construction and holds between
// acquireResources and releaseResources. A name the repository does not
// know gives the renderer's default texture. Plus the quad set-up and the
// mouse-button queries the controls share.
#pragma once

#include <string>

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
void buildQuad(TC_MESH& mesh, TC_TEXTURE* texture, float width, float height, TS_TRANSFORM* parent,
               int hotSpot);

// The left mouse button went down or up this frame.
bool leftButtonPressed();
bool leftButtonReleased();

}  // namespace TAV
