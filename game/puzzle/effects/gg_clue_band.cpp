// The clue bands: tiled strips with their rulings.
#include "game/puzzle/effects/gg_clue_band.h"
#include "game/puzzle/effects/optional_picture.h"

#include <vector>

#include "engine/resources/xml_values.h"

namespace game {

using namespace TAV;

namespace {

// A missing child gives null, so every band picture is optional. Each found picture is parented to
// the band's transform, so it follows the band's position and rotation.
std::unique_ptr<G_SPRITE> readPicture(pugi::xml_node element, const char* name, int hotSpot, TS_TRANSFORM* parent) {
    const pugi::xml_node node = childByName(element, name);
    if (!node) {
        return nullptr;
    }
    auto picture = std::make_unique<G_SPRITE>(node);
    picture->setSpriteHotSpot(hotSpot);
    picture->transform()->parent = parent;
    return picture;
}

}  // namespace

// The result has lineCount + 1 marks. A block line sits halfGap before the running offset and
// advances lineStep - 2 * halfGap. With step 20, 4 lines, group 2 and halfGap 1, the marks are -1
// (block), 18, 37 (block), 56, 75 (block).
std::vector<RulingMark> RulingMarks(const BandRuling& ruling) {
    std::vector<RulingMark> marks;
    float offset = 0.0f;
    for (int line = 0; line <= ruling.lineCount; ++line) {
        // The board's last line is its edge, ruled as a block's even when
        // the last block is short.
        if (line == 0 || line == ruling.lineCount || (ruling.groupSize > 0 && line % ruling.groupSize == 0)) {
            marks.push_back({offset - ruling.halfGap, true});
            offset += -2.0f * ruling.halfGap + ruling.lineStep;
        } else {
            marks.push_back({offset, false});
            offset += ruling.lineStep;
        }
    }
    return marks;
}

void TilePicture(G_SPRITE& picture, float width, float height) {
    picture.setSize(width, height);
    // Size and wrap flags are set before the texture check, so a picture without a texture is
    // still sized.
    picture.setRenderState(picture.renderState() | RenderState::kWrapU | RenderState::kWrapV);
    const TC_TEXTURE* texture = picture.texture();
    if (!picture.hasTexture() || texture->size().x <= 0 || texture->size().y <= 0) {
        return;
    }
    // UVs are the size divided by the texture's size, so the texture repeats: a width of 300 on a
    // 64-wide texture gives u = 4.6875.
    picture.setQuadCoordinates(TextureRegion{0.0f, 0.0f, width / static_cast<float>(texture->size().x),
                                             height / static_cast<float>(texture->size().y)});
}

void GG_CLUE_BAND::Load(pugi::xml_node element) {
    // size falls back to kDefaultBandSize. The background, stick and stickBlock pictures are each
    // optional.
    size = readInt(element.attribute("size"), kDefaultBandSize);
    picture = readPicture(element, "background", kHotSpotLowerLeft, &transform);
    stick = readPicture(element, "stick", kHotSpotLowerMiddle, &transform);
    stickBlock = readPicture(element, "stickBlock", kHotSpotLowerMiddle, &transform);
}

void GG_CLUE_BAND::Place(TS_VECTOR2 origin, float bandLength, float rotation, const BandRuling& lines) {
    transform.setPosition(origin.x, origin.y);
    transform.rotation.z = rotation;
    length = bandLength;
    ruling = lines;
    // Sizing waits for a textured background, because tiling needs the texture's size;
    // LoadResources applies the size again after binding.
    if (picture && picture->hasTexture()) {
        ApplySize();
    }
}

void GG_CLUE_BAND::FitDepth(int depth) {
    // The band only shrinks. A depth of zero or less, or one not below size, keeps the size. Once
    // shrunk, a later call cannot grow it back until Load reads size again.
    if (depth > 0 && depth < size) {
        size = depth;
    }
    ApplySize();
}

void GG_CLUE_BAND::ApplySize() {
    if (picture) {
        TilePicture(*picture, length, static_cast<float>(size));
    }
    // Rulers keep their own width and stretch to the band's depth. Rulers of zero width are left
    // alone.
    for (G_SPRITE* ruler : {stick.get(), stickBlock.get()}) {
        if (ruler != nullptr && ruler->width() > 0.0f) {
            ruler->setSize(ruler->width(), static_cast<float>(size));
        }
    }
}

void GG_CLUE_BAND::LoadResources() {
    for (G_SPRITE* sprite : {picture.get(), stick.get(), stickBlock.get()}) {
        BindIfPresent(sprite);
    }
    // Sizing follows binding so that the tiling in TilePicture can read the texture's size.
    ApplySize();
}

void GG_CLUE_BAND::ReleaseResources() {
    for (G_SPRITE* sprite : {picture.get(), stick.get(), stickBlock.get()}) {
        if (sprite != nullptr) {
            sprite->unbindTexture();
        }
    }
}

void GG_CLUE_BAND::Draw() {
    if (picture) {
        picture->draw();
    }
    // Marks are recomputed on every draw. One sprite per kind is moved along the band's x axis,
    // and if a kind's sprite is missing, its marks are skipped.
    for (const RulingMark& mark : RulingMarks(ruling)) {
        G_SPRITE* ruler = mark.block ? stickBlock.get() : stick.get();
        if (ruler != nullptr) {
            ruler->transform()->setPosition(mark.offset, 0.0f);
            ruler->draw();
        }
    }
}

}  // namespace game
