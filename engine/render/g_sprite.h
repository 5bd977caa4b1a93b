// G_SPRITE: the textured quad of the scene and the GUI. It knows the resource
// name of its image, takes its size from the texture when none is set,
// anchors itself by a hot spot and reads itself from a description node.
// Creating or reading a sprite never loads its image: bindTexture does, and
// unbindTexture hands the texture back to the repository.
#pragma once

#include <string>

#include <pugixml.hpp>

#include "engine/render/tc_mesh.h"
#include "engine/runtime/hot_spot.h"

namespace TAV {

// A size that is not set yet: the texture's size is taken when bound.
inline constexpr float kUnsetSpriteSize = -1.0f;

// Alpha blending, filter mode 3, textured, triangle list, camera B.
inline constexpr TS_RENDER_STATE kSpriteRenderState = RenderState::kAlphaBlend | RenderState::filterBits(3) |
                                                      RenderState::kTextured |
                                                      RenderState::primitiveBits(RenderState::Primitive::TriangleList);
static_assert(kSpriteRenderState == 0x2432);

class G_SPRITE : public TC_MESH {
public:
    G_SPRITE();
    explicit G_SPRITE(std::string file);
    // Reads the node at once (G_SPRITE's reader).
    explicit G_SPRITE(pugi::xml_node node);
    // Copies file, size, hot spot and render state. An owned transform is
    // copied; a shared one stays shared, so both sprites move together. The
    // copy takes its own texture reference when the source has a texture.
    G_SPRITE(const G_SPRITE& source);
    G_SPRITE& operator=(const G_SPRITE&) = delete;
    virtual ~G_SPRITE();

    // Element-text style: "FILE", "HOT_SPOT", "POS", "TRANSFORM", "COLOR",
    // "SIZE", always in that order. 1 read; 0 for an empty node.
    virtual int loadFromXml(pugi::xml_node node);
    // Loads the image through the repository when the sprite has none yet.
    // 1 bound; 0 nothing to bind; -1 the image cannot be had (the default
    // texture is used and the error reported).
    virtual int bindTexture();
    // Hands a loaded texture back (one reference) and takes the default one.
    virtual void unbindTexture();

    // Changes the image; a bound sprite rebinds at once.
    void setFileName(const std::string& file);
    // Uses the texture (the default one for null), sizing an unsized sprite
    // from it and re-applying the hot spot. No reference is taken here.
    void setTexture(TC_TEXTURE* texture);
    // Sets the quad size and re-applies the hot spot.
    void setSize(float width, float height);
    // Stores the anchor and applies it (values above 8 change nothing).
    void setSpriteHotSpot(int hotSpot);

    // Frames side by side: frame f shows column f mod columns.
    void showStripFrame(int columns, int frame);
    // The quad shows its own whole-pixel size of the texture from the top left.
    void fitCoordinates();

    int draw() const;
    // The mouse lies in the unrotated, unscaled rectangle at world position
    // minus pivot with the sprite's size, edges included.
    bool hitTest() const;

    bool hasTexture() const { return !isDefaultTexture(texture()); }
    const std::string& file() const { return file_; }
    float width() const { return width_; }
    float height() const { return height_; }
    int hotSpot() const { return hotSpot_; }

private:
    void readPosition(pugi::xml_node element);
    void readTransform(pugi::xml_node element);
    void readColor(pugi::xml_node element);
    void readSize(pugi::xml_node element);

    std::string file_;
    float width_ = kUnsetSpriteSize;
    float height_ = kUnsetSpriteSize;
    int hotSpot_ = kHotSpotCenter;
};

}  // namespace TAV
