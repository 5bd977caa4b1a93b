// gItem_Trophy: reading, refreshing from the trophy list and the three passes.
#include "game/shell/screens/trophies/g_item_trophy.h"

#include "engine/player/g_trophy.h"
#include "engine/player/g_trophy_list.h"
#include "engine/resources/localisation_table.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/text_parse.h"
#include "engine/runtime/wide_format.h"
#include "game/shell/app/game_objects.h"

namespace game {

namespace {

// Gives an empty string when there are no game objects or no string table.
std::u16string localised(const std::string& key) {
    return gameObjects != nullptr && gameObjects->strings != nullptr ? gameObjects->strings->wideText(key)
                                                                     : std::u16string();
}

}  // namespace

// An absent element or no font catalogue leaves the font empty, and drawTrophyText then draws
// nothing. The shift is parsed either way.
TrophyText readTrophyText(pugi::xml_node element) {
    TrophyText text;
    if (element && TAV::fontCatalogue != nullptr) {
        TAV::loadFontReference(element, *TAV::fontCatalogue, text.font);
    }
    TAV::parsePoint(TAV::readText(element.attribute("shift")), text.shift);
    return text;
}

// Nothing is drawn for empty text or a missing font. The text goes in as the argument of a "%s"
// format, not as the format itself.
void drawTrophyText(const TrophyText& text, TAV::TS_VECTOR3 origin, const std::u16string& wide) {
    if (text.font.font == nullptr || wide.empty()) {
        return;
    }
    TAV::TS_TRANSFORM place;
    place.setPosition(origin.x + static_cast<float>(text.shift.x), origin.y + static_cast<float>(text.shift.y));
    text.font.font->setColor(text.font.color);
    text.font.font->drawWideText(place, text.font.hotSpot, u"%s", wide);
}

// "name_tr" names the trophy that refresh looks up. The three text styles come from the fontTitle,
// fontDescr and fontSunime children.
gItem_Trophy::gItem_Trophy(pugi::xml_node element, int32_t itemTag)
    : G_PAGES_ITEM(element, itemTag),
      name(TAV::readText(element.attribute("name_tr"))),
      titleText(readTrophyText(TAV::childByName(element, "fontTitle"))),
      descriptionText(readTrophyText(TAV::childByName(element, "fontDescr"))),
      bonusText(readTrophyText(TAV::childByName(element, "fontSunime"))) {
    // Both pictures share one offset. The optional coin icon gets a transform if it lacks one and
    // is parented to the item, so it moves with the item.
    TAV::parsePoint(TAV::readText(element.attribute("size")), size);
    const TAV::TS_POINT pictureShift{TAV::readInt(element.attribute("pic_shift_x"), 0),
                                     TAV::readInt(element.attribute("pic_shift_y"), 0)};
    placeSprite(wonPicture, pictureShift);
    placeSprite(unwonPicture, pictureShift);
    if (const pugi::xml_node coin = TAV::childByName(element, "sunime")) {
        coinIcon = std::make_unique<TAV::G_SPRITE>(coin);
        if (coinIcon->transform() == nullptr) {
            coinIcon->ownTransform();
        }
        coinIcon->transform()->parent = &transform;
    }
}

// A sprite without a transform gets one of its own before it is positioned relative to the item's
// transform.
void gItem_Trophy::placeSprite(TAV::G_SPRITE& sprite, TAV::TS_POINT shift) {
    if (sprite.transform() == nullptr) {
        sprite.ownTransform();
    }
    sprite.transform()->setPosition(static_cast<float>(shift.x), static_cast<float>(shift.y));
    sprite.transform()->parent = &transform;
}

// The link is cleared first, so a name the list lacks leaves no trophy and drawTexts draws
// nothing, while the earlier title, pictures and won flag remain. If textures are loaded, they are
// bound again after the new file names are set.
void gItem_Trophy::refresh() {
    trophy_ = nullptr;
    if (!name.empty() && gameObjects != nullptr && gameObjects->trophies != nullptr) {
        trophy_ = gameObjects->trophies->find(name);
    }
    if (trophy_ != nullptr) {
        title = localised(trophy_->name);
        description = localised(trophy_->desc);
        bonus = trophy_->bonus;
        unwonPicture.setFileName(trophy_->image_close);
        wonPicture.setFileName(trophy_->image_open);
        won = trophy_->achieved;
    }
    if (loaded_) {
        loadResources();
    }
}

// Only the won flag is re-read here, so a newly won trophy shows without a full refresh.
void gItem_Trophy::update() {
    if (trophy_ != nullptr) {
        won = trophy_->achieved;
    }
}

// loaded_ records whether the textures are bound, so refresh knows whether to bind them again.
void gItem_Trophy::loadResources() {
    loaded_ = true;
    wonPicture.bindTexture();
    unwonPicture.bindTexture();
    if (coinIcon != nullptr) {
        coinIcon->bindTexture();
    }
}

void gItem_Trophy::releaseResources() {
    loaded_ = false;
    wonPicture.unbindTexture();
    unwonPicture.unbindTexture();
    if (coinIcon != nullptr) {
        coinIcon->unbindTexture();
    }
}

void gItem_Trophy::drawPicture() {
    (won ? wonPicture : unwonPicture).draw();
}

// The coin icon stands for what a trophy still pays, so it is drawn only while the trophy is not
// won.
void gItem_Trophy::drawCoinIcon() {
    if (!won && coinIcon != nullptr) {
        coinIcon->draw();
    }
}

// Every text is offset from the item's world position. The bonus number appears only while the
// trophy is not won.
void gItem_Trophy::drawTexts() {
    if (trophy_ == nullptr) {
        return;
    }
    const TAV::TS_VECTOR3 origin = transform.world().position;
    if (!won) {
        drawTrophyText(bonusText, origin, TAV::wideFormatString(u"%i", bonus));
    }
    drawTrophyText(titleText, origin, title);
    drawTrophyText(descriptionText, origin, description);
}

}  // namespace game
