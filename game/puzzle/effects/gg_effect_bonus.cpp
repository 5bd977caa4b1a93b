// One bonus flight and the description it copies.
#include "game/puzzle/effects/gg_effect_bonus.h"

#include "engine/resources/xml_values.h"
#include "engine/runtime/text_parse.h"

namespace game {

using namespace TAV;

// Speed and deflection fall back to zero when absent, while the sprite and the follow particles
// keep what they held when their children are missing.
void GG_BONUS_DESCRIPTION::Load(pugi::xml_node element) {
    speed = readFloat(element.attribute("speed"), 0.0f);
    deflection = readFloat(element.attribute("deflection"), 0.0f);
    parseVector2(readText(element.attribute("endpos")), endPosition);
    if (const pugi::xml_node node = childByName(element, "sprite_sunime")) {
        sprite.loadFromXml(node);
    }
    if (const pugi::xml_node node = childByName(element, "particles_follow")) {
        followParticles.load(node);
    }
    const pugi::xml_node fontNode = childByName(element, "font");
    // The font reference is read only when a font catalogue exists; without one, `font` keeps its
    // previous contents.
    if (fontNode && fontCatalogue != nullptr) {
        loadFontReference(fontNode, *fontCatalogue, font);
    }
    // The text motion and the text key sit under the font element, next to the font reference.
    const pugi::xml_node motion = childByName(fontNode, "motion");
    textTime = readFloat(motion.attribute("time"), 0.0f);
    parseVector2(readText(motion.attribute("start")), textStart);
    parseVector2(readText(motion.attribute("endoffset")), textEndOffset);
    textKey = std::string(readText(childByName(fontNode, "text").attribute("value")));
}

void GG_BONUS_DESCRIPTION::LoadResources() {
    sprite.bindTexture();
    followParticles.acquireTexture();
    if (fontCatalogue != nullptr) {
        // The font pointer is resolved by name only here, so the "+N" text can appear only after
        // LoadResources has run; Draw skips the text while the pointer is null.
        font.font = fontCatalogue->find(font.fontName);
    }
}

void GG_BONUS_DESCRIPTION::ReleaseResources() {
    followParticles.releaseTexture();
    sprite.unbindTexture();
}

// Each flight copies the sprite, particles and text colour, so it animates on its own.
// `description` is kept as a reference, so the description must outlive every flight made from it.
GG_EFFECT_BONUS::GG_EFFECT_BONUS(const GG_BONUS_DESCRIPTION& look, TS_VECTOR2 cell)
    : description(look), sprite(look.sprite), followParticles(look.followParticles), textColor(look.font.color) {
    transform.setPosition(cell.x, cell.y);
    // The sprite gets its own copy of the template's transform, parented to the flight's transform
    // at the cell. The template's offset therefore becomes relative to the cell.
    sprite.ownTransform(*look.sprite.transform());
    sprite.transform()->parent = &transform;
    followParticles.system().transform = &transform;
    sprite.play();
}

void GG_EFFECT_BONUS::StartFollowing() {
    followParticles.system().emitting = true;
}

void GG_EFFECT_BONUS::ShowText(std::u16string format, int value) {
    textFormat = std::move(format);
    textValue = value;
    textShown = true;
    followParticles.system().emitting = false;
    // The text starts at endPosition plus textStart: for example, an end of (700, 40) and a start
    // of (0, -20) put it at (700, 20).
    textTransform.setPosition(description.endPosition.x + description.textStart.x,
                              description.endPosition.y + description.textStart.y);
}

void GG_EFFECT_BONUS::Update() {
    sprite.update();
    followParticles.system().update();
}

void GG_EFFECT_BONUS::Draw() {
    // Once the text is shown, only the text is drawn. The sprite and particles disappear, even
    // though Update still advances them.
    if (!textShown) {
        sprite.draw();
        followParticles.system().draw();
        return;
    }
    if (description.font.font != nullptr) {
        description.font.font->setColor(textColor);
        description.font.font->drawWideText(textTransform, kHotSpotCenter, textFormat.c_str(), textValue);
    }
}

}  // namespace game
