// G_SPRITE: reading, binding through the repository, strip frames, drawing
// and the hit test.
#include "engine/render/g_sprite.h"

#include <cmath>
#include <utility>

#include "engine/render/tc_render.h"
#include "engine/resources/resource_release.h"
#include "engine/resources/tc_repository.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_input.h"
#include "engine/runtime/text_parse.h"

namespace TAV {

namespace {

// A POS or SIZE text is applied only when it yields both numbers; with fewer, the old value stays.
constexpr int kVectorTokens = 2;
// A COLOR text is applied only when all four components were parsed.
constexpr int kColorTokens = 4;

}  // namespace

G_SPRITE::G_SPRITE() {
    ownTransform();
    setMeshTexture(rendererDefaultTexture());
    setRenderState(kSpriteRenderState);
    // The quad is made before resizeQuad sizes it; while the size is still unset, setTexture later
    // takes the texture's size when the sprite is bound.
    makeQuad();
    resizeQuad(width_, height_);
    // A sprite shows its whole picture until a frame or fitted part is chosen.
    setQuadCoordinates(TextureRegion{});
}

G_SPRITE::G_SPRITE(std::string file) : G_SPRITE() {
    file_ = std::move(file);
}

G_SPRITE::G_SPRITE(pugi::xml_node node) : G_SPRITE() {
    G_SPRITE::loadFromXml(node);
}

// The delegated constructor has already set up a fresh owned transform and quad; the fields below
// overwrite what it set.
G_SPRITE::G_SPRITE(const G_SPRITE& source) : G_SPRITE() {
    file_ = source.file_;
    width_ = source.width_;
    height_ = source.height_;
    hotSpot_ = source.hotSpot_;
    setRenderState(source.renderState());
    if (source.ownsTransform()) {
        ownTransform(*source.transform());
    } else {
        shareTransform(source.transform());
    }
    // Resized here because the delegated constructor sized the quad with the default unset size.
    resizeQuad(width_, height_);
    if (source.hasTexture()) {
        // bindTexture loads through the repository by file name, so the copy holds a reference of
        // its own and its destructor hands back only that one.
        bindTexture();
    }
}

G_SPRITE::~G_SPRITE() {
    unbindTexture();
}

int G_SPRITE::loadFromXml(pugi::xml_node node) {
    if (node.empty()) {
        return 0;
    }
    // On a sprite that is not bound, FILE only stores the name; a bound sprite rebinds at once.
    if (const pugi::xml_node file = childByName(node, "FILE")) {
        setFileName(std::string(elementText(file)));
    }
    if (const pugi::xml_node hotSpot = childByName(node, "HOT_SPOT")) {
        setSpriteHotSpot(parseHotSpot(elementText(hotSpot)));
    }
    readPosition(childByName(node, "POS"));
    readTransform(childByName(node, "TRANSFORM"));
    readColor(childByName(node, "COLOR"));
    // Once SIZE sets both sides, binding no longer replaces them with the texture's size.
    readSize(childByName(node, "SIZE"));
    return 1;
}

void G_SPRITE::readPosition(pugi::xml_node element) {
    // Starts from the current position so a failed parse leaves it; a successful read also sets z
    // to 0.
    TS_VECTOR2 position{transform()->position.x, transform()->position.y};
    if (element && parseVector2(elementText(element), position) >= kVectorTokens) {
        transform()->position = {position.x, position.y, 0.0f};
    }
}

void G_SPRITE::readTransform(pugi::xml_node element) {
    if (element) {
        // The text replaces position and pivot alike; the parent link stays.
        parseTransform(elementText(element), *transform());
    }
}

void G_SPRITE::readColor(pugi::xml_node element) {
    TS_COLOR color = TC_MESH::color();
    if (element && parseColor(elementText(element), color) >= kColorTokens) {
        setColor(color);
    }
}

void G_SPRITE::readSize(pugi::xml_node element) {
    TS_VECTOR2 size{width_, height_};
    if (element && parseVector2(elementText(element), size) >= kVectorTokens) {
        setSize(size.x, size.y);
    }
}

int G_SPRITE::bindTexture() {
    // Returns 0 for an already bound sprite or one without a file name, so repeated calls never
    // load twice.
    if (hasTexture() || file_.empty()) {
        return 0;
    }
    TC_TEXTURE* loaded = tcREPOSITORY != nullptr ? tcREPOSITORY->getTexture(file_) : nullptr;
    // Getting the default texture back counts as a failed load; setTexture(nullptr) then keeps the
    // default and re-applies size and hot spot.
    if (isDefaultTexture(loaded)) {
        reportError("Sprite: the image \"" + file_ + "\" cannot be loaded");
        setTexture(nullptr);
        return -1;
    }
    setTexture(loaded);
    return 1;
}

void G_SPRITE::unbindTexture() {
    // Only a loaded texture hands back a reference, so unbinding twice, or destroying after an
    // unbind, releases nothing more.
    if (hasTexture()) {
        releaseResourceObject(texture());
    }
    setMeshTexture(rendererDefaultTexture());
}

void G_SPRITE::setFileName(const std::string& file) {
    if (!hasTexture()) {
        file_ = file;
        return;
    }
    // The old texture is released before the new name is stored; if the new image cannot be
    // loaded, the sprite keeps the default texture.
    unbindTexture();
    file_ = file;
    bindTexture();
}

void G_SPRITE::setTexture(TC_TEXTURE* texture) {
    setMeshTexture(texture != nullptr ? texture : rendererDefaultTexture());
    // Both sides are taken from the texture when either one is unset: a sprite 64 wide with an
    // unset height on a 128x32 texture becomes 128x32.
    if (hasTexture() && (width_ == kUnsetSpriteSize || height_ == kUnsetSpriteSize)) {
        const TS_POINT size = tcRENDER->textureSize(texture);
        width_ = static_cast<float>(size.x);
        height_ = static_cast<float>(size.y);
    }
    resizeQuad(width_, height_);
    setHotSpot(hotSpot_);
}

void G_SPRITE::setSize(float width, float height) {
    width_ = width;
    height_ = height;
    resizeQuad(width_, height_);
    setHotSpot(hotSpot_);
}

void G_SPRITE::setSpriteHotSpot(int hotSpot) {
    // An invalid value is ignored and the stored hot spot stays.
    if (!isValidHotSpot(hotSpot)) {
        return;
    }
    hotSpot_ = hotSpot;
    setHotSpot(hotSpot_);
}

void G_SPRITE::showStripFrame(int columns, int frame) {
    // Zero or negative columns would divide by zero, and a negative frame has no cell; such calls
    // change nothing.
    if (columns < 1 || frame < 0) {
        return;
    }
    const float cellWidth = 1.0f / static_cast<float>(columns);
    TextureRegion cell;
    // With 4 columns and frame 2: the cell width is 0.25, u runs from 0.5 to 0.75 and v from 0 to
    // 1.
    cell.u0 = static_cast<float>(frame % columns) * cellWidth;
    cell.u1 = cell.u0 + cellWidth;
    cell.v0 = static_cast<float>(frame / columns);
    cell.v1 = cell.v0 + 1.0f;
    setQuadCoordinates(cell);
}

void G_SPRITE::fitCoordinates() {
    const TS_POINT size = tcRENDER != nullptr ? tcRENDER->textureSize(texture()) : TS_POINT{};
    // Without a renderer, or with an empty texture size, the coordinates stay unchanged.
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    TextureRegion fitted;
    // The sprite size is truncated to whole pixels: 100.7 wide on a texture 256 wide gives u1 =
    // 100 / 256 = 0.390625.
    fitted.u1 = std::trunc(width_) / static_cast<float>(size.x);
    fitted.v1 = std::trunc(height_) / static_cast<float>(size.y);
    setQuadCoordinates(fitted);
}

int G_SPRITE::draw() const {
    return drawMesh();
}

bool G_SPRITE::hitTest() const {
    if (tcMOUSE_POSITION == nullptr) {
        return false;
    }
    // Example: world position (100, 50), pivot (16, 16) and a 32x32 sprite cover x from 84 to 116
    // and y from 34 to 66.
    const TS_TRANSFORM world = transform()->world();
    const float left = world.position.x - world.pivot.x;
    const float top = world.position.y - world.pivot.y;
    const auto x = static_cast<float>(tcMOUSE_POSITION->x);
    const auto y = static_cast<float>(tcMOUSE_POSITION->y);
    return x >= left && x <= left + width_ && y >= top && y <= top + height_;
}

}  // namespace TAV
