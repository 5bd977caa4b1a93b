// GG_PAGE_ITEM: reading, the three looks, the hit test and the item messages.
#include "game/shell/screens/pack_level/gg_page_item.h"

#include <string>

#include "engine/resources/xml_values.h"
#include "engine/runtime/key_codes.h"
#include "engine/runtime/tc_input.h"
#include "game/shell/screens/pack_level/level_item_state.h"

namespace game {

namespace {

constexpr TAV::TS_COLOR kWhiteText{0xFFFFFFFFu};
// The strip holds these columns: open 0, current 1, lock 2. A locked item draws the lock column
// over the open one.
constexpr int kOpenFrame = 0;
constexpr int kCurrentFrame = 1;
constexpr int kLockFrame = 2;

// A missing or empty attribute gives no sprite.
std::unique_ptr<TAV::G_SPRITE> spriteOf(pugi::xml_attribute attribute) {
    const std::string_view file = TAV::readText(attribute);
    return file.empty() ? nullptr : std::make_unique<TAV::G_SPRITE>(std::string(file));
}

// Missing attributes read as 0.
TAV::TS_POINT pointOf(pugi::xml_node element, const char* xName, const char* yName) {
    return {TAV::readInt(element.attribute(xName), 0), TAV::readInt(element.attribute(yName), 0)};
}

}  // namespace

GG_PAGE_ITEM::GG_PAGE_ITEM(pugi::xml_node element, int32_t itemTag)
    : G_PAGES_ITEM(element, itemTag),
      background(spriteOf(element.attribute("background"))),
      picture(spriteOf(element.attribute("picture"))),
      textOffset(pointOf(element, "text_shift_x", "text_shift_y")) {
    // Parenting the background to the item's transform makes the background move with the item.
    if (background != nullptr) {
        background->ownTransform();
        background->transform()->parent = &transform;
    }
    if (picture != nullptr) {
        const TAV::TS_POINT shift = pointOf(element, "pic_shift_x", "pic_shift_y");
        picture->ownTransform();
        picture->transform()->setPosition(static_cast<float>(shift.x), static_cast<float>(shift.y));
        // The picture's shift is relative to the background when there is one, and to the item
        // otherwise.
        picture->transform()->parent = background != nullptr ? background->transform() : &transform;
    }
    readFonts(element);
    // Every item starts locked until setLook gives it another look.
    look = kLevelLookLocked;
}

// There are two font sources: the "font" attribute names a catalogue font, and a "font" child
// loads a reference that carries its own colour and hot spot. drawText prefers the named font.
void GG_PAGE_ITEM::readFonts(pugi::xml_node element) {
    const std::string_view fontName = TAV::readText(element.attribute("font"));
    if (!fontName.empty() && TAV::fontCatalogue != nullptr) {
        font = TAV::fontCatalogue->find(fontName);
    }
    const pugi::xml_node reference = TAV::childByName(element, "font");
    if (reference && TAV::fontCatalogue != nullptr) {
        TAV::loadFontReference(reference, *TAV::fontCatalogue, fontReference);
    }
}

int GG_PAGE_ITEM::message(int code, int a, int b, int c, void* data) {
    switch (code) {
        case TAV::kItemMessageLayoutNote:
            // Only hot spots up to kHotSpotLowerRight are applied. A larger value is ignored, but
            // the message is still answered with 1.
            if (a <= TAV::kHotSpotLowerRight) {
                if (background != nullptr) {
                    background->setSpriteHotSpot(a);
                }
                if (picture != nullptr) {
                    picture->setSpriteHotSpot(a);
                }
            }
            return 1;
        case kItemMessageSetLook:
            setLook(a);
            return 1;
        // The reserved message is answered with 0 and never reaches the base class.
        case kItemMessageReserved:
            return 0;
        default:
            return G_PAGES_ITEM::message(code, a, b, c, data);
    }
}

// The size comes from the background sprite, and is 0 when there is none.
int GG_PAGE_ITEM::getWidth() {
    return background != nullptr ? static_cast<int>(background->width()) : 0;
}

int GG_PAGE_ITEM::getHeight() {
    return background != nullptr ? static_cast<int>(background->height()) : 0;
}

void GG_PAGE_ITEM::loadResources() {
    if (background != nullptr) {
        background->bindTexture();
        // The texture holds the three looks side by side.
        const TAV::TC_TEXTURE* texture = background->texture();
        const int fullWidth = texture != nullptr ? texture->size().x : 0;
        // Each look is a third of the texture, with integer division; for example, 300 pixels
        // gives 100, and 301 also gives 100.
        background->setSize(static_cast<float>(fullWidth / kPageItemLooks), background->height());
        background->setSpriteHotSpot(background->hotSpot());
    }
    if (picture != nullptr) {
        picture->bindTexture();
    }
    // The stored look is applied again once the background is ready.
    setLook(look);
}

void GG_PAGE_ITEM::releaseResources() {
    if (background != nullptr) {
        background->unbindTexture();
    }
    if (picture != nullptr) {
        picture->unbindTexture();
    }
}

void GG_PAGE_ITEM::setLook(int newLook) {
    // Looks outside kLevelLookLocked..kLevelLookCurrent are ignored, as is any look when there is
    // no background; the old look stays.
    if (background != nullptr && newLook >= kLevelLookLocked && newLook <= kLevelLookCurrent) {
        look = newLook;
    }
}

bool GG_PAGE_ITEM::hitTest() const {
    if (background == nullptr || TAV::tcINPUT == nullptr) {
        return false;
    }
    // The box is centred on the background's world position, with half-sizes cut to whole pixels
    // and edges included. A 100 by 60 item at (200,150) takes x from 150 to 250 and y from 120 to
    // 180.
    const TAV::TS_VECTOR3 centre = background->transform()->world().position;
    const int halfWidth = static_cast<int>(background->width()) / 2;
    const int halfHeight = static_cast<int>(background->height()) / 2;
    const float x = static_cast<float>(TAV::tcINPUT->position().x);
    const float y = static_cast<float>(TAV::tcINPUT->position().y);
    return x >= centre.x - halfWidth && x <= centre.x + halfWidth && y >= centre.y - halfHeight &&
           y <= centre.y + halfHeight;
}

// Only a left-button release over the item counts as a click; anything else gives -1.
int GG_PAGE_ITEM::onRelease(int key) {
    return key == TAV::kMouseLeft && hitTest() ? TAV::kItemClicked : -1;
}

TAV::TS_TRANSFORM GG_PAGE_ITEM::placeAt(TAV::TS_POINT offset) const {
    TAV::TS_TRANSFORM place;
    // This needs a background; callers only reach it after checking for one.
    const TAV::TS_VECTOR3 origin = background->transform()->world().position;
    place.setPosition(origin.x + static_cast<float>(offset.x), origin.y + static_cast<float>(offset.y));
    return place;
}

void GG_PAGE_ITEM::drawText(const char16_t* format, int value, const std::u16string& wide, int alignment) const {
    const TAV::TS_TRANSFORM place = placeAt(textOffset);
    // The named font draws white text with the given alignment. Otherwise the reference font draws
    // with its own colour and hot spot, and alignment is ignored.
    TAV::TC_FONT* chosen = font != nullptr ? font : fontReference.font;
    if (chosen == nullptr) {
        return;
    }
    chosen->setColor(font != nullptr ? kWhiteText : fontReference.color);
    const int drawnAlignment = font != nullptr ? alignment : fontReference.hotSpot;
    // With a format string, value is drawn; with a null format, the wide text is drawn.
    if (format != nullptr) {
        chosen->drawWideText(place, drawnAlignment, format, value);
    } else {
        chosen->drawWideText(place, drawnAlignment, u"%s", wide);
    }
}

void GG_PAGE_ITEM::draw() {
    if (background == nullptr) {
        return;
    }
    // The open or current column is drawn first. When the item is locked, the lock column is drawn
    // over it and the picture is skipped.
    const bool locked = look == kLevelLookLocked;
    background->showStripFrame(kPageItemLooks, look == kLevelLookCurrent ? kCurrentFrame : kOpenFrame);
    background->draw();
    if (locked) {
        background->showStripFrame(kPageItemLooks, kLockFrame);
        background->draw();
    } else if (picture != nullptr) {
        picture->draw();
    }
    if (!text.empty()) {
        drawText(nullptr, 0, text, TAV::kHotSpotUpperMiddle);
    }
}

}  // namespace game
