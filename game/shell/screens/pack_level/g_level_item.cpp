// gLevel_Item: the star picture and the number and stars over open levels.
#include "game/shell/screens/pack_level/g_level_item.h"

#include <string>

#include "engine/resources/xml_values.h"
#include "game/shell/screens/finish_pause/finish_rules.h"
#include "game/shell/screens/pack_level/level_item_state.h"

namespace game {

namespace {

// The star picture: the empty half left, the earned half right.
constexpr int kStarHalves = 2;
// Frames 0 and 1 are the two columns of the star strip; drawStars picks one of them for each place
// in the row.
constexpr int kEmptyStarFrame = 0;
constexpr int kEarnedStarFrame = 1;

}  // namespace

// A missing or empty "picture" on the "star" child leaves star null, and then no stars are drawn
// at all. Any missing shift or side attribute reads as 0.
gLevel_Item::gLevel_Item(pugi::xml_node element, int itemIndex) : GG_PAGE_ITEM(element, itemIndex), index(itemIndex) {
    const pugi::xml_node starElement = TAV::childByName(element, "star");
    const std::string_view file = TAV::readText(starElement.attribute("picture"));
    if (!file.empty()) {
        star = std::make_unique<TAV::G_SPRITE>(std::string(file));
        // drawStars moves this transform to each place in turn, so the star needs its own
        // transform.
        star->ownTransform();
    }
    starOffset = {TAV::readInt(starElement.attribute("shift_x"), 0), TAV::readInt(starElement.attribute("shift_y"), 0)};
    const pugi::xml_node pictureElement = TAV::childByName(element, "picture");
    pictureOffset = {TAV::readInt(pictureElement.attribute("shift_x"), 0),
                     TAV::readInt(pictureElement.attribute("shift_y"), 0)};
    pictureSide = TAV::readInt(pictureElement.attribute("side"), 0);
}

void gLevel_Item::loadResources() {
    GG_PAGE_ITEM::loadResources();
    if (star == nullptr) {
        return;
    }
    // The texture is bound before its size is read. The sprite is then cut to one half of the
    // texture's width; for example, a 64-pixel-wide texture gives 32-pixel stars, and that width
    // spaces the row.
    star->bindTexture();
    const TAV::TC_TEXTURE* texture = star->texture();
    const int fullWidth = texture != nullptr ? texture->size().x : 0;
    star->setSize(static_cast<float>(fullWidth / kStarHalves), star->height());
    star->setSpriteHotSpot(star->hotSpot());
}

void gLevel_Item::releaseResources() {
    GG_PAGE_ITEM::releaseResources();
    if (star != nullptr) {
        star->unbindTexture();
    }
}

void gLevel_Item::draw() {
    GG_PAGE_ITEM::draw();
    // With no background, or on a locked level, only the base item's look is drawn: no number, no
    // picture and no stars.
    if (background == nullptr || look == kLevelLookLocked) {
        return;
    }
    // The picture replaces the number only when the level has stars, a positive side and a loaded
    // picture. Otherwise the number is 1-based, so index 0 shows "1".
    if (stars > 0 && pictureSide > 0 && !picture.empty()) {
        const TAV::TS_TRANSFORM at = placeAt(pictureOffset);
        pictureView.draw(picture, {at.position.x, at.position.y}, static_cast<float>(pictureSide));
    } else {
        drawText(u"%i", index + 1, {}, TAV::kHotSpotCenter);
    }
    drawStars();
}

void gLevel_Item::drawStars() const {
    if (star == nullptr) {
        return;
    }
    const TAV::TS_TRANSFORM first = placeAt(starOffset);
    // kMaximumStars places are drawn from left to right, each one star width apart. Places below
    // the stars count use the earned frame; with 2 stars out of 3 the row is earned, earned,
    // empty.
    for (int place = 0; place < kMaximumStars; ++place) {
        star->transform()->setPosition(first.position.x + static_cast<float>(place) * star->width(), first.position.y);
        star->showStripFrame(kStarHalves, place < stars ? kEarnedStarFrame : kEmptyStarFrame);
        star->draw();
    }
}

}  // namespace game
