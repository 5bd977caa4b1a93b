// Texture references of the controls, the quad set-up and the left button.
#include "engine/gui/controls/gui_texture.h"

#include "engine/gui/controls/tc_gui_object.h"
#include "engine/render/tc_render.h"
#include "engine/resources/tc_repository.h"
#include "engine/runtime/tc_input.h"

namespace TAV {

TC_TEXTURE* GuiTexture::acquire() {
    // Without a repository held_ stays null and texture() falls back to the default; once held,
    // later calls add no reference.
    if (held_ == nullptr && tcREPOSITORY != nullptr) {
        held_ = tcREPOSITORY->getTexture(name);
    }
    return texture();
}

void GuiTexture::release() {
    // The default texture is never handed to the repository. held_ is cleared either way, so a
    // second release, such as the destructor's, does nothing.
    if (held_ != nullptr && tcREPOSITORY != nullptr && !isDefaultTexture(held_)) {
        tcREPOSITORY->releaseObject(held_);
    }
    held_ = nullptr;
}

TC_TEXTURE* GuiTexture::texture() const {
    return held_ != nullptr ? held_ : rendererDefaultTexture();
}

TS_POINT GuiTexture::size() const {
    return tcRENDER != nullptr ? tcRENDER->textureSize(texture()) : TS_POINT{};
}

void buildQuad(TC_MESH& mesh, TC_TEXTURE* texture, float width, float height, TS_TRANSFORM* parent, int hotSpot) {
    const TextureRegion whole;
    // On any result other than 1 the quad is made, sized and given its own transform here instead.
    if (mesh.setRegion(texture, width, height, &whole) != 1) {
        mesh.makeQuad();
        mesh.resizeQuad(width, height);
        mesh.ownTransform();
    }
    mesh.setRenderState(kGuiRenderState);
    // Parenting and hot spot are applied after either branch, so the quad follows the control.
    mesh.transform()->parent = parent;
    mesh.setHotSpot(hotSpot);
}

std::unique_ptr<TC_MESH> makeQuadMesh(const GuiTexture& texture, float width, float height, TS_TRANSFORM* parent,
                                      int hotSpot) {
    auto mesh = std::make_unique<TC_MESH>();
    buildQuad(*mesh, texture.texture(), width, height, parent, hotSpot);
    return mesh;
}

float builtWidth(const TC_MESH* mesh) {
    return mesh != nullptr ? mesh->quadWidth() : 0.0f;
}

float builtHeight(const TC_MESH* mesh) {
    return mesh != nullptr ? mesh->quadHeight() : 0.0f;
}

TC_TEXTURE* builtTexture(const TC_MESH* mesh) {
    return mesh != nullptr ? mesh->texture() : nullptr;
}

TC_HIT_AREA quadHitArea(const TC_MESH& mesh) {
    return TC_HIT_AREA(kHitRectangle, mesh.quadWidth(), mesh.quadHeight(), mesh.transform());
}

bool rebindQuad(GuiTexture& texture, TC_MESH* mesh) {
    // acquire runs before the null check, so the reference is already held when the mesh is built
    // afterwards.
    TC_TEXTURE* picture = texture.acquire();
    if (mesh == nullptr) {
        return false;
    }
    mesh->setMeshTexture(picture);
    return true;
}

void releaseQuad(GuiTexture& texture, TC_MESH* mesh) {
    texture.release();
    if (mesh != nullptr) {
        // Keeps a built mesh drawable once its reference is handed back.
        mesh->setMeshTexture(rendererDefaultTexture());
    }
}

bool leftButtonPressed() {
    // Without an input system neither button query is ever true.
    return tcINPUT != nullptr && tcINPUT->pressed(kMouseLeft);
}

bool leftButtonReleased() {
    return tcINPUT != nullptr && tcINPUT->released(kMouseLeft);
}

}  // namespace TAV
